#include "game/ui/results/LevelCompletedMenu.h"

#include "game/persistence/Progress.h"

namespace Game::UI::Results {

bool LevelCompletedMenu::ShouldShowEarnings() const { return progress && progress->WasFirstCompletion(); }

} // namespace Game::UI::Results
