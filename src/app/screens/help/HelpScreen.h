#pragma once

namespace App::Level {
class LevelScene;
}

namespace App::Screens {

// The how-to-play screen (data/config/screens/help.json): the goal, one line per creature with its picture, the
// keys, and the way back; its entry on the settings screen; and F1, which opens it from every screen.
void BuildHelpScreen(Level::LevelScene& world);

} // namespace App::Screens
