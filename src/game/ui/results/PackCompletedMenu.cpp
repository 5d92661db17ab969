/*
 * Fills the pack's emblem and earnings while the screen comes in, then plays the sound and shows
 * the earnings once it is in. Leaving for the main menu first sets the finished level up again, so
 * that no solved board is left in play.
 */
#include "game/ui/results/PackCompletedMenu.h"

#include "engine/SceneObject.h"
#include "framework/ui/DependentPosition.h"
#include "framework/ui/Menus.h"
#include "game/audio/GameFx.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/LevelStarter.h"
#include "game/persistence/Progress.h"
#include "game/ui/results/LevelPackGraphics.h"

namespace Game::UI::Results {

namespace {

bool EveryPackCompleted(const Persistence::Progress& progress)
{
    // One incomplete pack settles it; with no packs at all the answer is true.
    for (const auto& pack : progress.levelPacks)
        if (!progress.IsLevelPackCompleted(pack.number)) return false;
    return true;
}

} // namespace

void PackCompletedMenu::TransitionInStarting()
{
    PrepareEarnings();
    if (auto* graphics = levelPackGraphics.Get(); graphics && progress && currentLevel)
        graphics->ConfigureForCompletion(progress->GetLevelPack(currentLevel->id.packNo));
    if (auto* line = allLevelsCompleted.Get()) line->SetActive(progress && EveryPackCompleted(*progress));
    // Last, because these positions depend on which elements the steps above have shown or hidden.
    for (const auto& dependent : dependents)
        if (auto* d = dependent.Get()) d->Refresh();
}

void PackCompletedMenu::TransitionInDone()
{
    if (auto* sounds = fx.Get(); sounds && sounds->allLevelsCompleted) sounds->Play(sounds->allLevelsCompleted);
    ShowEarnings();
}

void PackCompletedMenu::MenuClicked()
{
    auto* owner = menus.Get();
    if (!owner) return;
    // Without a starter or a current level the restart is skipped, but the menu still opens.
    if (auto* starter = levelStarter.Get(); starter && currentLevel) {
        // A level opened ahead of progress is not unlocked, and starting it as new would do nothing.
        if (progress && progress->IsLevelUnlocked(currentLevel->id)) starter->RestartLastLevel();
        else starter->ConfirmRestart();
    }
    TransitionToMainMenu(*owner);
}

} // namespace Game::UI::Results
