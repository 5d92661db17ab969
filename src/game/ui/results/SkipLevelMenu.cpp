/*
 * Decides whether a restart should be interrupted, then either restarts as asked or records the
 * level as completed and goes on.
 */
#include "game/ui/results/SkipLevelMenu.h"

#include "framework/ui/Menus.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/LevelStarter.h"
#include "game/persistence/Progress.h"

namespace Game::UI::Results {

bool SkipLevelMenu::ShouldBeDisplayed() const
{
    if (!currentLevel || !progress) return false;
    const int r = currentLevel->restarts;
    const int k = restartsBeforeDisplaying;
    // With k at 3, restart counts 3 and 6 are due, 4 and 5 are not.
    const bool due = k > 0 ? r % k == 0 : (k == -1 || (k == 0 && r == 0));
    if (!due) return false;
    const auto& id = currentLevel->id;
    // With four levels of the pack completed, level 4 needs no skip but level 5 may get one.
    if (progress->GetCompletedLevelsForPack(id.packNo) >= id.levelNo) return false;
    return !progress->IsLastLevelInPack(id);
}

void SkipLevelMenu::RestartClicked()
{
    if (auto* starter = levelStarter.Get()) starter->ConfirmRestart();
}

void SkipLevelMenu::SkipTriggered()
{
    if (!currentLevel || !progress) return;
    progress->LevelCompleted(currentLevel->id, true, false);
    auto* starter = levelStarter.Get();
    auto* owner = menus.Get();
    if (starter && owner) StartNextLevelOrReplay(*starter, *currentLevel, *owner);
}

} // namespace Game::UI::Results
