#pragma once
#include "app/Options.h"

namespace App {

// The game in the browser: the same window, scene and loading frames as the desktop, driven by the page's
// animation frames instead of a loop of its own. Returns at once; the page keeps the game running. The page
// reaches the --script commands through meadow_command (one line in, its JSON line out).
int RunWeb(const Options& options);

} // namespace App
