#pragma once
#include "app/Options.h"

namespace App {

// Runs the real level scene with the null back ends (no window, no audio device) for --frames frames at 1/60 s
// and reports what it ran. With --level it opens that level. Without --data-dir it keeps progress in a scratch
// folder, so a check run never touches the player's progress.
int RunHeadless(const Options& options);

} // namespace App
