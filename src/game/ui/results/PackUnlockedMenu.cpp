#include "game/ui/results/PackUnlockedMenu.h"

#include "game/persistence/Progress.h"

namespace Game::UI::Results {

bool PackUnlockedMenu::ShouldBeDisplayed() const { return progress && progress->WasLevelPackJustUnlocked(); }

} // namespace Game::UI::Results
