#include "game/ui/results/ProceedMenu.h"

#include "engine/SceneObject.h"
#include "framework/assets/LocalizedTemplateText.h"
#include "framework/ui/Menus.h"
#include "game/coins/CoinInventory.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/LevelStarter.h"
#include "game/persistence/Progress.h"
#include "game/ui/rate/RateMenu.h"

namespace Game::UI::Results {

void ProceedMenu::Proceed()
{
    auto* owner = menus.Get();
    if (!owner || !levelStarter || !currentLevel) return;
    for (const auto& menu : owner->AllMenus()) {
        auto* rate = dynamic_cast<Rate::RateMenu*>(menu.Get());
        if (rate && rate->ShouldBeDisplayed(currentLevel->id)) {
            owner->Transition(*rate);
            return;
        }
    }
    StartNextLevelOrReplay(*levelStarter, *currentLevel, *owner);
}

void ProceedMenu::BackButtonPressed()
{
    auto* owner = menus.Get();
    if (!owner || !levelStarter || !currentLevel) return;
    const auto before = currentLevel->id;
    levelStarter->ChangeToNextLevel();
    // No next level to start: the solved one starts afresh, so the main menu never resumes a finished board.
    if (currentLevel->id == before) levelStarter->ConfirmRestart();
    TransitionToMainMenu(*owner);
}

bool ProceedMenu::ShouldShowEarnings() const { return progress && progress->WasFirstCompletion(); }

void ProceedMenu::PrepareEarnings()
{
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

void ProceedMenu::ShowEarnings()
{
    if (auto* display = coinInventory.Get()) display->AnimateIfCoinsChanged();
    if (coinFlow.particleFlow && coinFlow.origin) coinFlow.StartFlow();
}

} // namespace Game::UI::Results
