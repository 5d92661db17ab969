/*
 * Names a level button's object after its level and turns a click into the callback its state
 * allows. Until Initialize supplies a callback, clicks do nothing.
 */
#include "framework/levels/LevelButton.h"

#include "engine/SceneObject.h"
#include "framework/assets/CompositeFormat.h"

namespace Quillon::Levels::Selector {

void LevelButton::Initialize(const Core::LevelId& id, Core::LevelState levelState, LevelButtonCallback* cb)
{
    const std::string numbers[] = {std::to_string(id.packNo), std::to_string(id.levelNo)};
    GetSceneObject().SetName(Assets::CompositeFormat(NAME_TEMPLATE, numbers));
    levelId = id;
    state = levelState;
    callback = cb;
}

void LevelButton::LevelClicked()
{
    if (!callback) return;
    // The state stays as Initialize set it: reporting an unlock does not change the button itself.
    switch (state) {
    case Core::LevelState::COMPLETED:
    case Core::LevelState::UNLOCKED: callback->StartOrResumeLevel(levelId); break;
    case Core::LevelState::UNLOCKABLE: callback->LevelUnlocked(levelId); break;
    case Core::LevelState::LOCKED: break;
    }
}

} // namespace Quillon::Levels::Selector
