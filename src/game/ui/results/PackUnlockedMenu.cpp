/*
 * Presents the pack that the solved level has just unlocked, together with the level's earnings.
 * The emblem, badge and menu button are set before the screen is in view, and the coins move once
 * it is in.
 */
#include "game/ui/results/PackUnlockedMenu.h"

#include "engine/SceneObject.h"
#include "framework/ui/Menus.h"
#include "game/levels/LevelStarter.h"
#include "game/persistence/Progress.h"
#include "game/ui/results/LevelPackGraphics.h"

namespace Game::UI::Results {

bool PackUnlockedMenu::ShouldBeDisplayed() const { return progress && progress->WasLevelPackJustUnlocked(); }

void PackUnlockedMenu::TransitionInStarting()
{
    // The pack is asked for only after the check that one was just unlocked; otherwise the emblem
    // stays as it was.
    if (auto* graphics = packGraphics.Get(); graphics && progress && progress->WasLevelPackJustUnlocked())
        graphics->ConfigureForUnlocked(progress->GetLevelPackThatWasJustUnlocked());
    PrepareEarnings();
    if (auto* button = mainMenuButton.Get(); button && menus.Get()) button->SetScaleVisibility(HasMainMenu(*menus.Get()));
}

void PackUnlockedMenu::TransitionInDone()
{
    ShowEarnings();
}

void PackUnlockedMenu::MainMenuClicked()
{
    auto* owner = menus.Get();
    if (!owner) return;
    if (auto* starter = levelStarter.Get()) starter->ChangeToNextLevel();
    TransitionToMainMenu(*owner);
}

} // namespace Game::UI::Results
