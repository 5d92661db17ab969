/*
 * Prepares the earnings as the screen comes in, shows them once it is in, and changes the
 * compliment only after it has left.
 */
#include "game/ui/results/LevelCompletedMenu.h"

#include "engine/SceneObject.h"
#include "framework/assets/SeriesText.h"

namespace Game::UI::Results {

void LevelCompletedMenu::TransitionInStarting()
{
    PrepareEarnings();
}

void LevelCompletedMenu::TransitionInDone()
{
    ShowEarnings();
}

void LevelCompletedMenu::TransitionOutDone()
{
    if (auto* compliment = levelCompletedCompliment.Get()) compliment->Next();
}

} // namespace Game::UI::Results
