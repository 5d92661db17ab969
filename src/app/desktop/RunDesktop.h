#pragma once
#include "app/Options.h"

#include <vector>

namespace App {

// The game in a desktop window; with --screenshot it renders a number of frames at 1/60 s each and writes the
// last one as a PNG, with --profile it measures frame times and the time to the first frame.
int RunDesktop(const Options& options);

// A swipe played at a frame of a --screenshot run: from the cell (x, z) one cell's way in (dx, dz); with no
// direction the pointer only goes down and stays. Tests and art reviews use it to catch moves in mid-flight.
struct ScriptedSwipe {
    int frame = 0;
    int x = 0, z = 0;
    int dx = 0, dz = 0;
};
int RunDesktop(const Options& options, const std::vector<ScriptedSwipe>& swipes);

// The window's multisampling as the game is shipped (config/presentation.json), so that every windowed run
// looks and costs what a player's does.
int ConfiguredMultisamples();

} // namespace App
