#pragma once

namespace Game::Persistence {

// Prints the compact JSON of the record the game would start with (main file, else backup, else the default
// record) from the data folder, and returns the exit status. Writes nothing.
int DumpProgress();

} // namespace Game::Persistence
