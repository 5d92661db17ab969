#pragma once

namespace App::Level {
class LevelScene;
}

namespace App::Screens {

// The settings screen's content (data/config/screens/settings.json) on the scene's SettingsMenu: the two sound
// switches with their on/off marks, the language entry, the web site and privacy-policy entries (hidden without
// an address) and the way back.
void BuildSettingsScreen(Level::LevelScene& world);

// The language screen's content (data/config/screens/language.json): one button per language, in its own name.
void BuildLanguageScreen(Level::LevelScene& world);

} // namespace App::Screens
