#pragma once
#include <string>

namespace App {

// Plays the stored solution of one level ("P-L") or of every shipped level ("all") through the real level
// scene, headless, with synthesised pointer swipes at a fixed 1/60 s per frame. Prints one line per level
// ("P-L completed in N moves" or "P-L FAILED: <reason>") and returns 0 when every level was completed, else 1
// (2 for a malformed argument). Progress goes to a temporary folder that is removed afterwards, so the
// player's own progress is never touched, unless useDataFolder: then it goes to the data folder already set
// (--data-dir).
int RunAutoplay(const std::string& which, bool useDataFolder = false);

} // namespace App
