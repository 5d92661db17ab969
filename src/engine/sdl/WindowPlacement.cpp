/*
 * Picks a home display by overlapping area, fits the size to it, then moves the window inside.
 */
#include "engine/sdl/WindowPlacement.h"

#include <algorithm>

namespace Engine::Sdl {

namespace {
long long Overlap(const WindowPlacement& p, const DisplayArea& d)
{
    // Displays apart from the window give a negative extent. Both are tested before multiplying,
    // since two negatives would make a positive area.
    const long long w = std::min(p.x + p.width, d.x + d.width) - std::max(p.x, d.x);
    const long long h = std::min(p.y + p.height, d.y + d.height) - std::max(p.y, d.y);
    return w > 0 && h > 0 ? w * h : 0;
}
} // namespace

WindowPlacement ClampToDisplays(WindowPlacement p, const std::vector<DisplayArea>& displays, int minimumWidth,
                                int minimumHeight)
{
    if (displays.empty()) return p;
    const DisplayArea* home = nullptr;
    long long best = 0;
    if (p.hasPosition)
        for (const DisplayArea& d : displays)
            if (const long long o = Overlap(p, d); o > best) {
                best = o;
                home = &d;
            }
    const bool lost = home == nullptr;
    if (lost) home = &displays.front();
    // The display's limit is applied last and so beats the minimum: a minimum of 800 on a display
    // 600 wide gives 600.
    p.width = std::min(std::max(p.width, minimumWidth), home->width);
    p.height = std::min(std::max(p.height, minimumHeight), home->height);
    if (lost) {
        // A display that has gone (or a first start): the middle of the main one.
        p.x = home->x + (home->width - p.width) / 2;
        p.y = home->y + (home->height - p.height) / 2;
    } else {
        // The width already fits, so the upper bound is not below the lower, as std::clamp
        // requires. On a display from 0 to 1920, a 600 wide window at 1500 moves to 1320.
        p.x = std::clamp(p.x, home->x, home->x + home->width - p.width);
        p.y = std::clamp(p.y, home->y, home->y + home->height - p.height);
    }
    p.hasPosition = true;
    return p;
}

} // namespace Engine::Sdl
