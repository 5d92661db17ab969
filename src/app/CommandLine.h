#pragma once

namespace App {

// Parses the command line and runs the game (or one of its headless modes). Returns the process exit code.
int RunMain(int argc, char** argv);

} // namespace App
