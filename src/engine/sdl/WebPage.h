#pragma once
#include <string>

namespace Engine::Sdl {

// The page around the browser build: its callbacks and the frame loop it drives. Off the browser, the callbacks
// do nothing and the loop is not there.
void TellPage(const char* callback); // Module[callback]() when the page defines it
void TellPageFailed(const std::string& message); // Module.meadowFailed(message)
// Hands the frame to the browser's animation frames; in the browser it never returns.
void RunPageLoop(void (*frame)());

} // namespace Engine::Sdl
