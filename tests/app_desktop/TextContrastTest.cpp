#include "app/desktop/DesktopGame.h"
#include "app/screens/welcome/WelcomeScreen.h"
#include "engine/Resources.h"
#include "engine/sdl/DesktopApp.h"
#include "engine/sdl/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/ui/Menus.h"
#include "game/themes/ThemeSelector.h"
#include "PlayerFolder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

using Quillon::Levels::Core::LevelId;

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr double LEAST_CONTRAST = 4.5;

double Channel(std::uint8_t v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const std::uint8_t* p) { return 0.2126 * Channel(p[0]) + 0.7152 * Channel(p[1]) + 0.0722 * Channel(p[2]); }

double Contrast(const std::uint8_t* a, const std::uint8_t* b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How a text stands against what lies behind it: the picture with the text and the same picture without its
// lines (its shade stays) differ where the glyphs are; at the glyphs' solid pixels the two are the text's
// colour and its background as the player sees them. The result is the contrast that all but a tenth of those
// pixels reach, or 0 when the text cannot be told from its background at all.
double TextContrast(const Engine::Sdl::Pixels& with, const Engine::Sdl::Pixels& without, const Engine::UI::Rect& box)
{
    const int x0 = std::max(0, int(box.min.x)), y0 = std::max(0, int(box.min.y));
    const int x1 = std::min(with.width, int(std::ceil(box.max.x))), y1 = std::min(with.height, int(std::ceil(box.max.y)));
    auto at = [&](const Engine::Sdl::Pixels& p, int x, int y) { return &p.rgba[std::size_t(y * p.width + x) * 4]; };
    auto difference = [&](int x, int y) {
        const std::uint8_t *a = at(with, x, y), *b = at(without, x, y);
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    };
    int most = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) most = std::max(most, difference(x, y));
    if (most < 24) return 0.0;
    std::vector<double> contrasts;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (difference(x, y) * 5 >= most * 4) contrasts.push_back(Contrast(at(with, x, y), at(without, x, y)));
    std::sort(contrasts.begin(), contrasts.end());
    return contrasts[contrasts.size() / 10];
}

// The game in a real window on the first shipped level of each theme, at a phone's shape and at a wide
// desktop's: every text over the board or the sky must stand out from what is behind it. (Named as the other
// window tests, which the sanitizer runs treat apart.)
class DesktopFixtureTextContrast : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
        folder = DesktopTests::MakePlayerFolder("contrast");
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
};

struct Frame {
    Engine::Sdl::DesktopApp& app;
    App::DesktopGame& game;
    void Run(int n)
    {
        for (int i = 0; i < n; ++i) {
            app.PollEvents();
            game.scene.Update(FRAME);
            app.Render(game.scene);
            app.Present();
        }
    }
    bool Click(const std::string& name)
    {
        auto* menu = game.world->screens.menus->CurrentMenu();
        if (!menu) return false;
        for (auto* button : menu->GetSceneObject().GetComponentsInChildren<Engine::UI::Button>())
            if (button->GetSceneObject().Name() == name) return button->Click();
        return false;
    }
    // Every text showing now, with its contrast; failures are described in the returned text.
    std::string Check(const std::string& where)
    {
        const int w = app.GetWindow().Width(), h = app.GetWindow().Height();
        app.Render(game.scene);
        const Engine::Sdl::Pixels with = Engine::Sdl::ReadFrameBuffer(w, h);
        app.GetUiRenderer().drawGlyphs = false;
        app.Render(game.scene);
        const Engine::Sdl::Pixels without = Engine::Sdl::ReadFrameBuffer(w, h);
        app.GetUiRenderer().drawGlyphs = true;
        app.Present();
        std::ostringstream faults;
        int measured = 0;
        for (const auto& d : Engine::UI::Canvas::CollectAll(game.scene)) {
            if (!d.text || d.text->GetText().empty() || d.color.w < 0.05f || d.pixelScale <= 0.01f) continue;
            const auto& r = d.screenRect;
            if (r.max.x <= 0 || r.max.y <= 0 || r.min.x >= float(w) || r.min.y >= float(h)) continue;
            ++measured;
            const double contrast = TextContrast(with, without, r);
            if (contrast < LEAST_CONTRAST)
                faults << "  " << where << ": \"" << d.text->GetText() << "\" (" << d.text->GetSceneObject().Name()
                       << ") stands at " << contrast << " : 1\n";
        }
        if (measured == 0) faults << "  " << where << ": no text measured\n";
        return faults.str();
    }
};

TEST_F(DesktopFixtureTextContrast, EveryTextOverTheBoardOrTheSkyReads)
{
    // One level of each theme: the first of each pack until every theme is met.
    App::Art::ThemeLibrary library = App::Art::ThemeLibrary::Load();
    Engine::Scene themeScene;
    auto* selector = themeScene.CreateObject("Themes")->AddComponent<Game::Themes::ThemeSelector>();
    library.Configure(*selector);
    std::vector<LevelId> levels;
    std::set<const void*> themes;
    for (int pack = 1; std::filesystem::is_directory(std::filesystem::path(MEADOWSTEP_TEST_DATA) / "Levels" / std::to_string(pack)); ++pack)
        if (themes.insert(&selector->SelectTheme(LevelId(pack, 5))).second) levels.push_back(LevelId(pack, 5));
    ASSERT_EQ(themes.size(), library.themes.size()) << "a theme no pack shows";

    std::string faults;
    for (const auto& [width, height] : {std::pair{600, 1000}, std::pair{1920, 1080}})
    for (const LevelId& level : levels) {
        Engine::Sdl::DesktopOptions options;
        options.audio = false;
        options.window.allowOffscreen = true;
        options.window.vsync = false;
        options.window.width = width;
        options.window.height = height;
        Engine::Sdl::DesktopApp app;
        std::string error;
        if (!app.Open(options, &error)) GTEST_SKIP() << error;
        App::Options o;
        o.level = std::to_string(level.packNo) + "-" + std::to_string(level.levelNo);
        std::unique_ptr<App::DesktopGame> game = App::BuildDesktopGame(o);
        Frame frame{app, *game};
        frame.Run(1);
        ASSERT_TRUE(App::Screens::PressPlayOnWelcome(*game->world));
        frame.Run(150);
        const std::string where = o.level + " at " + std::to_string(width) + "x" + std::to_string(height);
        faults += frame.Check(where + ", at rest");
        ASSERT_TRUE(frame.Click("HintButton")) << o.level;
        frame.Run(30);
        // A new player has no coins: the coin hint says so.
        ASSERT_TRUE(frame.Click("CoinHintButton")) << o.level;
        frame.Run(20);
        faults += frame.Check(where + ", with the hint choices and the coin notice");
        game.reset();
        app.Close();
    }
    EXPECT_TRUE(faults.empty()) << "texts that do not stand out:\n" << faults;
}

} // namespace
