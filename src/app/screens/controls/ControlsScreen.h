#pragma once

namespace App::Level {
class LevelScene;
}

namespace App::Screens {

// The keys and buttons screen (data/config/screens/controls.json): one line per thing the player can do, with
// its keys and its controller buttons, and the way back; and its entry on the settings screen.
void BuildControlsScreen(Level::LevelScene& world);

} // namespace App::Screens
