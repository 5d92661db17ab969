#pragma once
#include "engine/JsonFwd.h"

#include <functional>
#include <istream>
#include <ostream>
#include <string>

namespace Engine {
class InputQueue;
}
namespace App {
struct DesktopGame;
}

namespace App::Script {

// How a session advances the game and takes pictures: headless runs only update the scene; windowed runs also
// draw, present and read the window.
struct FrameDriver {
    // One frame of 1/60 s.
    std::function<void()> frame;
    // Writes the frame as it stands to a PNG; empty when the run has no window. Returns an error or "".
    std::function<std::string(const std::string& path)> screenshot;
};

// A scripted session over the real game: one command a line, one JSON line out per command.
//
//   wait N           run N frames (1/60 s each)
//   wait idle        run frames until no move plays, no screen slides and the board takes swipes (at most 60 s)
//   swipe X,Z,D      pointer down on cell (X, Z), drag past the swipe threshold towards D (N, E, S or W), up
//   tap X,Z          pointer down and up on cell (X, Z)
//   click NAME       click the button whose scene object is NAME (refused when absent, hidden or not interactable)
//   key NAME         press a key: Escape, R, H, ctrl+z, Backspace, ... (modifiers ctrl+, shift+, alt+)
//   state            print the game's state
//   screenshot FILE  write the window's picture as a PNG (windowed runs only)
//   # ...            a comment; blank lines are skipped too
//
// swipe, tap, click and key are followed by one frame, so what they set off has begun when the next command
// runs. Every output line has "ok" (and "error" when the command was refused) and "line".
class ScriptSession {
public:
    ScriptSession(DesktopGame& game, Engine::InputQueue& queue, FrameDriver driver);

    // Runs one command line; returns its output (null for a comment or a blank line).
    Engine::Json Execute(const std::string& line, int lineNumber = 0);
    // Runs every line of `in`, writes one JSON line per command to `out`; true when every command was ok.
    bool Run(std::istream& in, std::ostream& out);

    // The state command's object.
    Engine::Json State() const;

private:
    std::string Wait(const std::string& argument, Engine::Json& result);
    std::string Swipe(const std::string& argument, Engine::Json& result);
    std::string Tap(const std::string& argument);
    std::string Click(const std::string& argument);
    std::string Key(const std::string& argument);
    void Frames(int n);

    DesktopGame& game_;
    Engine::InputQueue& queue_;
    FrameDriver driver_;
};

} // namespace App::Script
