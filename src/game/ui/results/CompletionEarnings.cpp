/*
 * Shows a level's earnings in two steps shared by the result screens. PrepareEarnings sets the
 * badge and winds the coin display back before the screen is seen; ShowEarnings then lets the
 * display count up and the coins fly.
 */
#include "game/ui/results/CompletionEarnings.h"

#include "engine/SceneObject.h"
#include "framework/assets/LocalizedTemplateText.h"
#include "game/coins/CoinInventory.h"
#include "game/levels/CurrentLevel.h"
#include "game/persistence/Progress.h"

namespace Game::UI::Results {

bool CompletionEarnings::ShouldShowEarnings() const { return progress && progress->WasFirstCompletion(); }

void CompletionEarnings::PrepareEarnings()
{
    // Also decides where the display starts: with a balance of 120, 20 of it earned here, it
    // starts at 100 on a first completion and at 120 on a repeat.
    const bool show = ShouldShowEarnings();
    if (auto* badge = earnedCoins.Get()) badge->SetScaleVisibility(show);
    if (auto* text = earnedCoinsText.Get(); text && show && currentLevel)
        text->Populate({progress->GetEarningsForLevel(currentLevel->id)});
    coinFlow.CleanUp();
    // The display sat unseen while coins came and went on other screens: it starts from the balance before
    // these earnings.
    if (auto* display = coinInventory.Get(); display && progress && currentLevel)
        display->TakeOver(progress->GetCoins() - (show ? progress->GetEarningsForLevel(currentLevel->id) : 0));
}

void CompletionEarnings::ShowEarnings()
{
    if (!ShouldShowEarnings()) return;
    if (auto* display = coinInventory.Get()) display->AnimateIfCoinsChanged();
    if (coinFlow.particleFlow && coinFlow.origin) coinFlow.StartFlow();
}

} // namespace Game::UI::Results
