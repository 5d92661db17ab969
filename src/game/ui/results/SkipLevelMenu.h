#pragma once
#include "engine/Ref.h"
#include "framework/ui/Menu.h"
#include "game/ui/results/ResultMenus.h"

#include <cstdint>

namespace Game::UI::Results {

// Now and then interrupts a restart to offer skipping the level.
class SkipLevelMenu : public Quillon::UI::Core::Menu {
public:
    Engine::Ref<Levels::CurrentLevel> currentLevel;
    Engine::Ref<Levels::LevelStarter> levelStarter;
    Engine::Ref<Persistence::Progress> progress;
    // k > 0: every k-th restart; -1: every restart; 0: never.
    std::int32_t restartsBeforeDisplaying = 3;

    bool ShouldBeDisplayed() const;
    void RestartClicked();
    void SkipTriggered();
};

} // namespace Game::UI::Results
