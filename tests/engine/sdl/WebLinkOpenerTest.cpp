#include "engine/sdl/WebLinkOpener.h"

#include <gtest/gtest.h>

using Engine::Sdl::WebLinkOpener;

// What the browser build's page opens for an address the link checks let through; empty: refused.
TEST(WebLinkOpener, OpensWebAddressesAndTheGamesOwnPagesOnly)
{
    struct Case {
        const char* address;
        const char* opened;
    };
    const Case cases[] = {
        {"https://example.org/meadowstep", "https://example.org/meadowstep"},
        {"http://example.org/", "http://example.org/"},
        {"file:///game/pages/about.html", "pages/about.html"},
        {"file:///game/pages/privacy.html#cookies", "pages/privacy.html#cookies"},
        // Only the pages folder ships beside the page, and nothing may climb out of it.
        {"file:///game/Levels/1/1.json", ""},
        {"file:///game/pages/../../etc/passwd", ""},
        {"file:///other/pages/about.html", ""},
        {"file:///game/", ""},
        {"javascript:alert(1)", ""},
        {"ftp://example.org/", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(WebLinkOpener::PageAddress(c.address, "/game"), c.opened) << c.address;
}
