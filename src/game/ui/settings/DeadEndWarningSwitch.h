#pragma once
#include "engine/Ref.h"
#include "framework/ui/Enableable.h"

namespace Game::Levels {
class CurrentLevel;
}

namespace Game::UI::Settings {

// The settings' "Warn me at a dead end": on while the warning is in force for the level in play, and flipping it
// chooses for every pack.
class DeadEndWarningSwitch : public Quillon::UI::Core::Enableable {
public:
    Engine::Ref<Levels::CurrentLevel> currentLevel;
    int defaultPacksUpTo = 3;

    bool IsEnabled() const override;
    void ToggleEnabled() override;
};

} // namespace Game::UI::Settings
