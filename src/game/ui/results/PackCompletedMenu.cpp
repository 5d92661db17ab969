#include "game/ui/results/PackCompletedMenu.h"

#include "game/audio/GameFx.h"
#include "game/persistence/Progress.h"

namespace Game::UI::Results {

bool PackCompletedMenu::ShouldShowEarnings() const { return progress && progress->WasFirstCompletion(); }

void PackCompletedMenu::TransitionInDone()
{
    if (auto* sounds = fx.Get(); sounds && sounds->allLevelsCompleted) sounds->Play(sounds->allLevelsCompleted);
}

} // namespace Game::UI::Results
