#pragma once
#include "engine/Ref.h"
#include "engine/Template.h"
#include "framework/levels/LevelId.h"
#include "framework/ui/ItemInstantiator.h"

#include <optional>
#include <vector>

namespace Quillon::Progress {
class AbstractProgress;
}

namespace Quillon::Levels::Selector {

class LevelButton;
class LevelButtonCallback;
class LevelButtonCustomizer;

// The template of the level buttons of one state.
struct LevelStateTemplate {
    Core::LevelState state = Core::LevelState::LOCKED;
    Engine::Template buttonTemplate;
};

// Makes the level selector's buttons for the selected pack, each in its state.
class LevelButtonInstantiator : public UI::Core::ItemInstantiator {
public:
    Engine::Ref<Progress::AbstractProgress> progress;
    std::vector<LevelStateTemplate> levelStateTemplates;
    LevelButtonCallback* callbackMenu = nullptr;
    Engine::Ref<LevelButtonCustomizer> customizer;

    void ConfigureForCurrentLevel(const Core::LevelId& currentLevelId);
    void SetSelectedLevelPack(int packNo) { selectedLevelPackNo = packNo; }

    // The button of level index + 1 of the selected pack; fails with "Current level not set" before
    // ConfigureForCurrentLevel.
    Engine::SceneObject* Instantiate(int index) override;

    // The state of level number `levelNo` when `completedLevels` of its pack are completed.
    static Core::LevelState DetermineState(int levelNo, int completedLevels);
    LevelButton& CreateAppropriateLevelButton(Core::LevelState state);

private:
    int selectedLevelPackNo = 0;
    std::optional<Core::LevelId> currentLevelId;
};

} // namespace Quillon::Levels::Selector
