/*
 * Offers the rating prompt after chosen levels and grants its reward when the player returns from
 * rating. Both buttons go straight on to the next level, so the reward may arrive after this
 * screen has been left.
 */
#include "game/ui/rate/RateMenu.h"

#include "framework/ui/Menus.h"
#include "game/coins/CoinInventory.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/LevelStarter.h"
#include "game/persistence/Progress.h"
#include "game/ui/results/ResultMenus.h"

#include <algorithm>

namespace Game::UI::Rate {

bool RateMenu::ShouldBeDisplayed(const Quillon::Levels::Core::LevelId& levelCompleted) const
{
    // An empty list means the prompt is not offered after any level.
    if (std::find(showAfterLevels.begin(), showAfterLevels.end(), levelCompleted) == showAfterLevels.end()) return false;
    if (!progress || progress->HasRatedGame()) return false;
    return progress->WasFirstCompletion();
}

void RateMenu::TransitionInStarting()
{
    // Copied rather than read later, since NextLevel may change the current level.
    if (currentLevel) followedLevel = currentLevel->id;
}

void RateMenu::RateClicked()
{
    if (rating) {
        // The prompt may be gone by the time the player comes back; the callback checks.
        Engine::Ref<RateMenu> self(this);
        rating([self] {
            if (auto* menu = self.Get()) menu->ReturnedAfterRatingGame();
        });
    }
    // Does not wait for the rating to come back.
    NextLevel();
}

void RateMenu::NextLevel()
{
    auto* owner = menus.Get();
    if (owner && levelStarter && currentLevel) Results::StartNextLevelOrReplay(*levelStarter, *currentLevel, *owner);
}

void RateMenu::ReturnedAfterRatingGame()
{
    if (!progress || progress->HasRatedGame()) return;
    progress->SetGameRated();
    progress->AddCoins(rewardAmount);
    if (auto* display = coinInventory.Get()) display->AnimateIfCoinsChanged();
}

} // namespace Game::UI::Rate
