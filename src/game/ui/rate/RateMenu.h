#pragma once
#include "engine/Ref.h"
#include "framework/levels/LevelId.h"
#include "framework/ui/Callback.h"
#include "framework/ui/Menu.h"

#include <functional>
#include <vector>

namespace Game::Coins {
class CoinInventory;
}
namespace Game::Levels {
class CurrentLevel;
class LevelStarter;
}
namespace Game::Persistence {
class Progress;
}

namespace Game::UI::Rate {

// The prompt that may follow a solved level: rating the game once earns coins.
class RateMenu : public Quillon::UI::Core::Menu {
public:
    // The levels after whose first completion the prompt is offered.
    std::vector<Quillon::Levels::Core::LevelId> showAfterLevels;
    Engine::Ref<Levels::CurrentLevel> currentLevel;
    Engine::Ref<Levels::LevelStarter> levelStarter;
    Engine::Ref<Persistence::Progress> progress;
    int rewardAmount = 0;
    Engine::Ref<Coins::CoinInventory> coinInventory;
    // The application's rating hook: opens the rating page and calls back when the player returns. Without one,
    // rating opens nothing and grants nothing.
    std::function<void(Quillon::Data::Events::Callback)> rating;

    bool ShouldBeDisplayed(const Quillon::Levels::Core::LevelId& levelCompleted) const;
    // The level whose completion the prompt follows, as it was when the prompt came in (its buttons go on to the
    // next level before anything else hears of the click).
    const Quillon::Levels::Core::LevelId& FollowedLevel() const { return followedLevel; }
    void TransitionInStarting() override;
    void RateClicked();
    void DeclineClicked() { NextLevel(); }
    void NextLevel();
    // Grants the reward and marks the game rated, once for the life of the progress.
    void ReturnedAfterRatingGame();

private:
    Quillon::Levels::Core::LevelId followedLevel;
};

} // namespace Game::UI::Rate
