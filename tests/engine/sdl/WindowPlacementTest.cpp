/*
 * Checks that a window rectangle saved earlier is fitted to the displays connected now. A table
 * pairs each remembered placement and set of displays with the expected result, and one loop runs
 * every row through ClampToDisplays with the same minimum size. The case with no displays stands
 * apart, since there the input must come back as it was.
 */
#include "engine/sdl/WindowPlacement.h"

#include <gtest/gtest.h>

using Engine::Sdl::ClampToDisplays;
using Engine::Sdl::DisplayArea;
using Engine::Sdl::WindowPlacement;

namespace {

// A remembered window put back on the displays there are now.
TEST(WindowPlacement, FitsTheRememberedPlaceToTheDisplaysThereAre)
{
    const std::vector<DisplayArea> two = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* what;
        WindowPlacement remembered;
        std::vector<DisplayArea> displays;
        WindowPlacement expected;
    };
    // Centring halves the space left over: (1920 - 800) / 2 = 560 and (1050 - 900) / 2 = 75. The
    // window at 1800 has 120 units on the first display and 680 on the second, so it moves to
    // 1920.
    const std::vector<Case> cases = {
        {"fits: unchanged", {100, 50, 800, 900, true}, two, {100, 50, 800, 900, true}},
        {"on the second display", {2000, 20, 800, 900, true}, two, {2000, 20, 800, 900, true}},
        {"mostly on the second: moved wholly onto it", {1800, 20, 800, 900, true}, two, {1920, 20, 800, 900, true}},
        {"second display gone: centred on the first", {2000, 20, 800, 900, true}, {two[0]}, {560, 75, 800, 900, true}},
        {"taller than the display: shrunk to it", {0, 0, 600, 1400, true}, two, {0, 0, 600, 1050, true}},
        {"below the minimum: grown", {10, 10, 100, 100, true}, two, {10, 10, 360, 560, true}},
        {"no position yet: centred", {0, 0, 600, 1000, false}, two, {660, 25, 600, 1000, true}},
        {"display smaller than the minimum: the display wins", {0, 0, 600, 1000, true}, {{0, 0, 320, 480}},
         {0, 0, 320, 480, true}},
        {"off every display to the left", {-3000, -3000, 600, 800, true}, two, {660, 125, 600, 800, true}},
    };
    for (const Case& c : cases) {
        const WindowPlacement p = ClampToDisplays(c.remembered, c.displays, 360, 560);
        EXPECT_EQ(p.x, c.expected.x) << c.what;
        EXPECT_EQ(p.y, c.expected.y) << c.what;
        EXPECT_EQ(p.width, c.expected.width) << c.what;
        EXPECT_EQ(p.height, c.expected.height) << c.what;
        // Holds for the row that came without a position too, since centring gives it one.
        EXPECT_TRUE(p.hasPosition) << c.what;
    }
    // Without any display known nothing is changed.
    const WindowPlacement none = ClampToDisplays({5, 6, 7, 8, true, true}, {}, 360, 560);
    // Width 7 is far below the minimum of 360, yet it stays.
    EXPECT_EQ(none.width, 7);
    EXPECT_TRUE(none.fullscreen);
}

} // namespace
