#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/levels/LevelButtonCallback.h"
#include "framework/levels/LevelId.h"

namespace Engine::UI {
class Image;
}

namespace Quillon::Levels::Selector {

// One level of the level selector, in the state it had when the selector was built.
class LevelButton : public Engine::Component {
public:
    static constexpr const char* NAME_TEMPLATE = "Level Button {0}-{1}";

    // The edge ring and the star of a completed level.
    Engine::Ref<Engine::UI::Image> decoration;
    Engine::Ref<Engine::UI::Image> completedStar;

    // Names the button's object by NAME_TEMPLATE and keeps the three values.
    void Initialize(const Core::LevelId& levelId, Core::LevelState state, LevelButtonCallback* callback);
    const Core::LevelId& GetLevelId() const { return levelId; }
    Core::LevelState GetState() const { return state; }

    // Completed or unlocked: start or resume it; unlockable: it was just bought; locked: nothing.
    void LevelClicked();

private:
    Core::LevelId levelId;
    Core::LevelState state = Core::LevelState::LOCKED;
    LevelButtonCallback* callback = nullptr;
};

} // namespace Quillon::Levels::Selector
