#pragma once

namespace App::Level {
class LevelScene;
}

namespace App::Screens {

// The welcome screen's content (data/config/screens/welcome.json) on the scene's WelcomeMenu: the game's name,
// the play button and the main-menu button.
void BuildWelcomeScreen(Level::LevelScene& world);

// When the welcome screen is up, presses its play button as the player would (the tutorial pointer comes on) and
// returns true; the slide to the level screen then runs over the next frames. False on any other screen.
bool PressPlayOnWelcome(Level::LevelScene& world);

} // namespace App::Screens
