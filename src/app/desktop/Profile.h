#pragma once
#include "app/Options.h"

namespace Engine::Sdl {
class DesktopApp;
}

namespace App {

struct DesktopGame;

// `--profile` and `--profile-all`: the real start-up (the loading scene, then the game scene) with a timeline of
// where its time goes, the slowest frame after the first, then frame times on the game screen of one level, or of
// every shipped level as a table of level, theme, median and 95th percentile. `game` holds the start-up scene.
int RunProfile(Engine::Sdl::DesktopApp& app, DesktopGame& game, const Options& options);

} // namespace App
