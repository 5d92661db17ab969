// The coin displays show the balance whenever they are in view: the game screen's slides away with the hint
// choices however they are closed, and the main menu's stays put through every coin change on that menu.
#include "GameScreenFixture.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/coins/CoinInventory.h"
#include "game/ui/hints/HintChoices.h"
#include "game/ui/main/MainMenu.h"

using namespace GameScreenTests;
using Game::Coins::CoinInventory;

namespace {

const std::vector<std::string> ROW = {".S . . . G"};

float ShownY(const CoinInventory& display)
{
    return Engine::UI::RectTransform::Of(display.GetSceneObject()).AnchoredPosition().y;
}

class CoinDisplaysTest : public GameScreenTest {};

} // namespace

TEST_F(CoinDisplaysTest, TheGameScreensBalanceGoesWithTheHintChoicesClosedByTheButtonOrTheKey)
{
    PlayFromStart(ROW, "1,1,E");
    auto& display = *h.level->gameScreen.coinInventory;
    h.Frames(30);
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"hint button", [&] { ASSERT_EQ(Click("HintButton"), ""); }},
        {"H key", [&] { Key(Engine::KeyCode::H); }},
    };
    int coins = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Click("HintButton"), "");
        h.Frames(60);
        ASSERT_TRUE(h.level->gameScreen.hintChoices->IsVisible());
        EXPECT_EQ(ShownY(display), display.ySpan.from);
        EXPECT_EQ(h.level->gameScreen.coinAmount->GetText(), std::to_string(coins));
        c.close();
        h.Frames(60);
        EXPECT_FALSE(h.level->gameScreen.hintChoices->IsVisible());
        EXPECT_EQ(ShownY(display), display.ySpan.to) << "a stale balance stays in view";
        // Earned while the display is away: counted up to the balance when it comes back.
        coins += 15;
        h.level->services.progress->AddCoins(15);
    }
    ASSERT_EQ(Click("HintButton"), "");
    h.Frames(90);
    EXPECT_EQ(h.level->gameScreen.coinAmount->GetText(), std::to_string(coins));
}

TEST_F(CoinDisplaysTest, TheMainMenusBalanceStaysInViewThroughTheRewardsOnThatMenu)
{
    PlayFromStart(ROW, "1,1,E");
    ASSERT_EQ(Click("MainMenuButton"), "");
    WaitForTransition();
    ASSERT_EQ(ScreenName(), "MainMenu");
    auto* menu = h.level->screens.mainMenu;
    auto& display = *menu->coinInventory;
    const float shown = ShownY(display);
    EXPECT_EQ(shown, display.ySpan.from);

    menu->ReturnedAfterRatingGame();
    h.Frames(240);
    EXPECT_EQ(ShownY(display), shown) << "the balance left the menu after the rating reward";
    EXPECT_EQ(display.amountText, std::to_string(h.level->services.progress->GetCoins()));
    EXPECT_GT(h.level->services.progress->GetCoins(), 0);

    menu->ReturnedFromSocialMedia();
    h.Frames(240);
    EXPECT_EQ(ShownY(display), shown);
    EXPECT_EQ(display.amountText, std::to_string(h.level->services.progress->GetCoins()));
}
