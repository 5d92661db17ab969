#pragma once
#include "game/ui/results/ProceedMenu.h"

namespace Game::UI::Results {

// After a solved level that neither ends its pack nor unlocks one.
class LevelCompletedMenu : public ProceedMenu {
public:
    bool ShouldShowEarnings() const;
};

} // namespace Game::UI::Results
