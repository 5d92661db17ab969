#pragma once
#include "app/Options.h"

namespace App {

// The game in a desktop window; with --screenshot it renders a number of frames at 1/60 s each and writes the
// last one as a PNG, with --profile it measures frame times and the time to the first frame.
int RunDesktop(const Options& options);

} // namespace App
