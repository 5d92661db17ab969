#pragma once
#include "game/ui/results/ProceedMenu.h"

namespace Game::UI::Results {

// After a solved level whose completion unlocked a pack.
class PackUnlockedMenu : public ProceedMenu {
public:
    bool ShouldBeDisplayed() const;
};

} // namespace Game::UI::Results
