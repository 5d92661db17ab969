#pragma once
#include "app/Options.h"

namespace App {

// --script FILE (or - for standard input): a scripted session over the real game, headless with --headless,
// else in a window (with --size). Exit 0 when every command was ok, 1 when one was refused, 2 when the script
// cannot be read.
int RunScript(const Options& options);

} // namespace App
