#pragma once
#include <vector>

namespace Engine::Sdl {

// Where the window stands and how large it is, in screen coordinates, and whether it fills the screen. The size
// and position are those of the window when not in full screen, so leaving full screen returns to them.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // False: let the window manager (or the display's centre) decide where it goes.
    bool hasPosition = false;
    bool fullscreen = false;
};

// The usable part of one display (without panels and docks), in screen coordinates.
struct DisplayArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A remembered placement made to fit the displays there are now: kept on the display it overlaps most (the
// first display when it overlaps none, centred there), no larger than that display, no smaller than the minimum
// (unless the display itself is smaller), and moved wholly onto it. Unchanged when no display is known.
WindowPlacement ClampToDisplays(WindowPlacement placement, const std::vector<DisplayArea>& displays, int minimumWidth,
                                int minimumHeight);

} // namespace Engine::Sdl
