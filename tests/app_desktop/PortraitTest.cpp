#include "app/desktop/Portrait.h"

#include <gtest/gtest.h>

namespace {

// The icon's background is taken out by comparing the same frame over black and over white.
TEST(PortraitMatte, RecoversColourAndCoverage)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> black, white, expected;
    };
    const std::vector<Case> cases = {
        {"opaque", {200, 40, 10, 255}, {200, 40, 10, 255}, {200, 40, 10, 255}},
        {"background", {0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 0}},
        // Half covered with red: 128 over black, 128 + 127 over white.
        {"edge", {128, 0, 0, 255}, {255, 127, 127, 255}, {255, 0, 0, 128}},
        // A soft shadow: black at a quarter coverage.
        {"shadow", {0, 0, 0, 255}, {191, 191, 191, 255}, {0, 0, 0, 64}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(App::Desktop::MatteFromBlackAndWhite(c.black, c.white), c.expected) << c.what;
}

} // namespace
