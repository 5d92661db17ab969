/*
 * Builds one level selector button per index: the pack's completed count gives the state, the
 * state picks the template, and the new button is initialized and then customized.
 * ConfigureForCurrentLevel has to run first; SetSelectedLevelPack can then switch packs without
 * changing the current level.
 */
#include "framework/levels/LevelButtonInstantiator.h"

#include "engine/Error.h"
#include "engine/Scene.h"
#include "framework/levels/LevelButton.h"
#include "framework/levels/LevelButtonCustomizer.h"
#include "framework/progress/AbstractProgress.h"

namespace Quillon::Levels::Selector {

using Core::LevelState;

void LevelButtonInstantiator::ConfigureForCurrentLevel(const Core::LevelId& id)
{
    currentLevelId = id;
    selectedLevelPackNo = id.packNo;
}

// With 3 levels completed, 1 to 3 are COMPLETED, 4 is UNLOCKED, 5 is UNLOCKABLE and 6 onwards
// LOCKED.
LevelState LevelButtonInstantiator::DetermineState(int levelNo, int completedLevels)
{
    if (levelNo <= completedLevels) return LevelState::COMPLETED;
    if (levelNo == completedLevels + 1) return LevelState::UNLOCKED;
    if (levelNo == completedLevels + 2) return LevelState::UNLOCKABLE;
    return LevelState::LOCKED;
}

LevelButton& LevelButtonInstantiator::CreateAppropriateLevelButton(LevelState state)
{
    // The first entry for the state wins; a later duplicate is never reached.
    for (const LevelStateTemplate& entry : levelStateTemplates) {
        if (entry.state != state) continue;
        Engine::SceneObject* object = GetScene().Instantiate(entry.buttonTemplate, parent.Get());
        auto* button = object->GetComponent<LevelButton>();
        if (!button) Engine::Fail("Level button template has no LevelButton: ", entry.buttonTemplate.name);
        return *button;
    }
    Engine::Fail("No level button template for state ", int(state));
}

Engine::SceneObject* LevelButtonInstantiator::Instantiate(int index)
{
    // Packs count from 1, so 0 means none selected. Selecting a pack alone is not enough, since
    // the customizer needs the current level.
    if (selectedLevelPackNo == 0 || !currentLevelId) Engine::Fail("Current level not set");
    if (!progress) Engine::Fail("Level button instantiator has no progress");
    const int levelNo = index + 1;
    const LevelState state = DetermineState(levelNo, progress->GetCompletedLevelsForPack(selectedLevelPackNo));
    LevelButton& button = CreateAppropriateLevelButton(state);
    button.Initialize(Core::LevelId(selectedLevelPackNo, levelNo), state, callbackMenu);
    // The customizer is optional and runs after Initialize, so it can read the button's level and
    // state.
    if (auto* c = customizer.Get()) c->Customize(button, *currentLevelId);
    return &button.GetSceneObject();
}

} // namespace Quillon::Levels::Selector
