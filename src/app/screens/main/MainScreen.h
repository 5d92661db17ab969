#pragma once

namespace App::Level {
class LevelScene;
}

namespace App::Screens {

// The main menu's content (data/config/screens/main.json) on the scene's MainMenu: the coin display, the way back
// to the level, settings, one button per level pack (rows of "packsPerRow"), the scrolling level selector with
// its button templates per state, and the rating and social-media entries.
void BuildMainScreen(Level::LevelScene& world);

} // namespace App::Screens
