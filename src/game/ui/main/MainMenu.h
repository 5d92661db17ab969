#pragma once
#include "engine/Ref.h"
#include "framework/levels/LevelButtonCallback.h"
#include "framework/ui/Menu.h"
#include "game/persistence/LevelPack.h"

#include <vector>

namespace Quillon::Animation {
class LoopableAnimation;
}
namespace Quillon::Levels::Selector {
class LevelButtonInstantiator;
}
namespace Quillon::UI::Core {
class DynamicScroll;
}
namespace Game::Audio {
class GameFx;
}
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
namespace Game::Tracking {
class PlayLog;
}

namespace Game::UI::Main {

class LevelPackButton;

// The main menu: a row of level packs above the level selector of the selected pack, the way back to the level
// in play, settings, and the rating and social-media entries that each reward the player once.
class MainMenu : public Quillon::UI::Core::Menu, public Quillon::Levels::Selector::LevelButtonCallback {
public:
    using LevelId = Quillon::Levels::Core::LevelId;

    Engine::Ref<Persistence::Progress> progress;
    Engine::Ref<Levels::LevelStarter> levelStarter;
    Engine::Ref<Levels::CurrentLevel> currentLevel;
    Engine::Ref<Audio::GameFx> fx;
    Engine::Ref<Coins::CoinInventory> coinInventory;
    int rewardAmount = 0; // for following the game's page
    int ratingReward = 0; // for rating the game: the rating prompt's own reward, the same wherever it is offered
    Engine::Ref<Quillon::Levels::Selector::LevelButtonInstantiator> levelButtonInstantiator;
    Engine::Ref<Quillon::UI::Core::DynamicScroll> levelSelector;
    Engine::Ref<Quillon::Animation::LoopableAnimation> levelSelectorAnimation;
    Engine::Ref<Engine::SceneObject> levelPackButtonsParent;
    // The rating and social-media entries: hidden once they have paid their reward, or without an address.
    Engine::Ref<Engine::SceneObject> rateEntry;
    Engine::Ref<Engine::SceneObject> socialMediaEntry;
    Engine::Ref<Tracking::PlayLog> analytics;

    void RefreshForCurrentLevel();
    void RefreshLevelPackButtons();
    void LevelPackClicked(const Persistence::LevelPack& levelPack);
    int DetermineIndexOfFocusLevel(int packNo, const LevelId& currentLevelId) const;
    const std::vector<Engine::Ref<LevelPackButton>>& LevelPackButtons();

    void StartOrResumeLevel(const LevelId& levelId) override;
    void LevelUnlocked(const LevelId& levelId) override;

    void ResumeClicked();
    void RateClicked();
    void ReturnedAfterRatingGame();
    void SocialMediaClicked();
    void ReturnedFromSocialMedia();
    void SettingsClicked();

    void TransitionInStarting() override;
    void TransitionOutStarting() override;

private:
    void RefreshRewardEntries();

    std::vector<Engine::Ref<LevelPackButton>> levelPackButtons;
    bool levelPackButtonsCollected = false;
    int selectedPackNo = 0;
};

} // namespace Game::UI::Main
