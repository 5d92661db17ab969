/*
 * Keeps the level packs and the level selector in step with the selected pack, starts levels, and
 * pays the one-off rewards. A pack click or a change of the current level sets selectedPackNo
 * first; the pack buttons, the button instantiator and the scroll are then refreshed from it.
 * Starting or resuming a level ends in a transition to the game screen. The rating and
 * social-media clicks pass a callback to a hook, and the coins are granted only when that callback
 * runs.
 */
#include "game/ui/main/MainMenu.h"

#include "engine/SceneObject.h"
#include "framework/animation/LoopableAnimation.h"
#include "framework/externals/External.h"
#include "framework/levels/LevelButtonInstantiator.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/DynamicScroll.h"
#include "framework/ui/Menus.h"
#include "game/audio/GameFx.h"
#include "game/coins/CoinInventory.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/LevelStarter.h"
#include "game/persistence/Progress.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/main/LevelPackButton.h"
#include "game/tracking/PlayLog.h"
#include "game/ui/settings/SettingsMenu.h"

#include <algorithm>

namespace Game::UI::Main {

const std::vector<Engine::Ref<LevelPackButton>>& MainMenu::LevelPackButtons()
{
    // The flag is set only once the parent exists, so a call before that returns an empty list and
    // a later call tries again. After the first collection, buttons added under the parent are not
    // picked up.
    if (!levelPackButtonsCollected && levelPackButtonsParent) {
        for (auto* button : levelPackButtonsParent->GetComponentsInChildren<LevelPackButton>(true))
            levelPackButtons.emplace_back(button);
        levelPackButtonsCollected = true;
    }
    return levelPackButtons;
}

void MainMenu::RefreshForCurrentLevel()
{
    const LevelId current = currentLevel->id;
    // Set before the refreshes: RefreshLevelPackButtons reads it to mark the selected pack.
    selectedPackNo = current.packNo;
    RefreshLevelPackButtons();
    levelButtonInstantiator->ConfigureForCurrentLevel(current);
    // The scroll counts from 0 and levels from 1, so level 1 is index 0.
    levelSelector->RefreshForIndex(current.levelNo - 1, progress->GetLevelCountForPack(current.packNo));
    RefreshRewardEntries();
}

void MainMenu::RefreshLevelPackButtons()
{
    for (const auto& button : LevelPackButtons())
        if (button) button->Refresh(*progress, selectedPackNo);
}

void MainMenu::LevelPackClicked(const Persistence::LevelPack& levelPack)
{
    // Kept because the next line overwrites it: clicking the pack already selected brings the
    // focus level back but does not replay the animation.
    const int previous = selectedPackNo;
    selectedPackNo = levelPack.number;
    RefreshLevelPackButtons();
    levelButtonInstantiator->SetSelectedLevelPack(selectedPackNo);
    levelSelector->RefreshForIndex(DetermineIndexOfFocusLevel(selectedPackNo, currentLevel->id),
                                   progress->GetLevelCountForPack(selectedPackNo));
    if (previous != selectedPackNo && levelSelectorAnimation) {
        levelSelectorAnimation->SetEnabled(true);
        levelSelectorAnimation->Restart(true);
    }
}

int MainMenu::DetermineIndexOfFocusLevel(int packNo, const LevelId& currentLevelId) const
{
    // The pack in play focuses on the level in play, even when progress has gone further.
    if (packNo == currentLevelId.packNo) return currentLevelId.levelNo - 1;
    const int count = progress->GetLevelCountForPack(packNo);
    // The completed count doubles as the index of the level after them. In a pack of 20 with 7
    // completed it gives 7, which is level 8; with all 20 completed it is held at 19, the last
    // level. An empty pack gives 0, as the upper bound never drops below the lower one.
    return std::clamp(progress->GetCompletedLevelsForPack(packNo), 0, std::max(0, count - 1));
}

void MainMenu::StartOrResumeLevel(const LevelId& levelId)
{
    if (fx) fx->Play(fx->button);
    levelStarter->StartOrResumeLevel(levelId);
    // Comes after the starter, so that what is stored is the level it has just set.
    currentLevel->Persist();
    menus->Transition<Game::GameMenu>();
}

void MainMenu::LevelUnlocked(const LevelId& levelId)
{
    // levelId is the level that opens; the one skipped to get there is the level before it, in the
    // log and in the progress alike.
    if (auto* a = analytics.Get()) a->LevelSkipped(levelId.Previous(), Tracking::PlayLog::MENU_MAIN);
    progress->SkipLevel(levelId.Previous(), false);
    RefreshLevelPackButtons();
    levelSelector->RefreshInline();
}

void MainMenu::ResumeClicked() { menus->Transition<Game::GameMenu>(); }

void MainMenu::RateClicked()
{
    Engine::Ref<MainMenu> self(this);
    // The rating hook opens the store's page and calls back when the player comes back from it.
    if (auto* settings = Quillon::Settings::AppSettings::Instance)
        settings->Rating([self] {
            if (self) self->ReturnedAfterRatingGame();
        });
}

void MainMenu::ReturnedAfterRatingGame()
{
    // A second return pays nothing: the mark is checked first and set before the coins are added.
    if (progress->HasRatedGame()) return;
    progress->SetGameRated();
    progress->AddCoins(ratingReward);
    if (coinInventory) coinInventory->AnimateIfCoinsChanged();
    RefreshRewardEntries();
}

void MainMenu::SocialMediaClicked()
{
    Engine::Ref<MainMenu> self(this);
    if (auto* external = Quillon::Externals::External::Instance)
        external->OpenSocialMedia([self] {
            if (self) self->ReturnedFromSocialMedia();
        });
}

void MainMenu::ReturnedFromSocialMedia()
{
    if (progress->HasVisitedSocialMediaPage()) return;
    progress->SetVisitedSocialMediaPage();
    progress->AddCoins(rewardAmount);
    if (coinInventory) coinInventory->AnimateIfCoinsChanged();
    RefreshRewardEntries();
}

void MainMenu::SettingsClicked() { menus->Transition<Settings::SettingsMenu>(); }

void MainMenu::TransitionInStarting()
{
    levelSelector->TransitionStarting();
    RefreshRewardEntries();
    // Coins earned or spent on other screens since this one last showed: counted up to the balance in view.
    if (coinInventory) coinInventory->CountIfCoinsChanged();
}

void MainMenu::TransitionOutStarting() { levelSelector->TransitionStarting(); }

void MainMenu::RefreshRewardEntries()
{
    // Without an External instance both entries stay hidden, whatever the progress says.
    const auto* external = Quillon::Externals::External::Instance;
    if (auto* entry = rateEntry.Get())
        entry->SetScaleVisibility(!progress->HasRatedGame() && external && external->HasStorePage());
    if (auto* entry = socialMediaEntry.Get())
        entry->SetScaleVisibility(!progress->HasVisitedSocialMediaPage() && external && external->HasSocialMediaPage());
}

} // namespace Game::UI::Main
