// The main menu's level buttons sound once a tap: the click when a level starts, the stop clip when an
// unlockable level is refused for want of coins.
#include "ResultsHarness.h"

#include <gtest/gtest.h>

using namespace ResultTests;

TEST(LevelButtonSounds, OneTapOneClipAndARefusedPurchaseSoundsTheStop)
{
    ResultsHarness h;
    h.PlayFromStart();
    ASSERT_TRUE(h.Click("MainMenuButton"));
    ASSERT_EQ(h.ScreenName(), "MainMenu");
    ASSERT_EQ(h.Progress().GetCoins(), 0);

    // 1-2 is the next level to buy, and there are no coins for it.
    h.audio.oneShots.clear();
    ASSERT_TRUE(h.Click("LevelButton2"));
    EXPECT_EQ(h.ScreenName(), "MainMenu");
    EXPECT_EQ(h.Count("stop"), 1);
    EXPECT_EQ(h.Count("button"), 0);

    h.audio.oneShots.clear();
    ASSERT_TRUE(h.Click("LevelButton1"));
    EXPECT_EQ(h.ScreenName(), "GameMenu");
    EXPECT_EQ(h.Count("button"), 1);
}
