/*
 * Builds the desktop game at level 1-5, walks its menus once per language and window size, and
 * measures the labels and buttons of each menu after its transition has settled. Each fault is
 * appended to one string that is asserted after the loops, so a single run lists them together
 * instead of stopping at the first. The selected language and the screen size outlive the game
 * object, which is why both are reset once the block that owns the game has closed.
 */
#include "app/HeadlessText.h"
#include "app/desktop/DesktopGame.h"
#include "app/screens/welcome/WelcomeScreen.h"
#include "engine/Resources.h"
#include "engine/input/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "framework/assets/Language.h"
#include "framework/assets/LanguageCache.h"
#include "framework/ui/Menus.h"
#include "game/ui/game/GameMenu.h"
#include "PlayerFolder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

namespace {

// Simulated seconds per update, so 60 calls advance the scene by one second however long they
// really take.
constexpr float FRAME = 1.0f / 60.0f;

// Coordinates are cut to whole numbers for the message only; Overlap decides on the exact floats.
std::string Describe(const Engine::UI::Rect& r)
{
    std::ostringstream out;
    out << "(" << int(r.min.x) << "," << int(r.min.y) << ")-(" << int(r.max.x) << "," << int(r.max.y) << ")";
    return out.str();
}

// The rectangles must cross on both axes by more than one unit. With a ending at x = 100, a b
// starting at 99.5 gives 100.5 < 100, which is false, so they only touch; a b starting at 98 gives
// 99 < 100 and counts.
bool Overlap(const Engine::UI::Rect& a, const Engine::UI::Rect& b)
{
    // A pixel of touching is not an overlap.
    return a.min.x + 1 < b.max.x && b.min.x + 1 < a.max.x && a.min.y + 1 < b.max.y && b.min.y + 1 < a.max.y;
}

// Every screen in every language at a small phone's, a phone's, a laptop's and a desktop's window, measured with
// the fonts and shaping the window draws with: a text must fit its box (on one line, or wrapped into lines that
// the box holds), and no two buttons of a screen may overlap.
TEST(TextFit, EveryTextOfEveryScreenFitsItsBoxInEveryLanguageAndSize)
{
    Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
    const std::filesystem::path folder = DesktopTests::MakePlayerFolder("text-fit");
    App::HeadlessText text;
    // Without a rasteriser there are no widths to measure, so the test is skipped and not passed.
    if (!text.Measuring()) GTEST_SKIP() << "no text rasteriser";
    std::string faults;
    int measured = 0;
    {
        // The inner block destroys the game before the language and the screen size are reset
        // below.
        App::Options options;
        options.level = "1-5";
        auto game = App::BuildDesktopGame(options);
        auto& w = *game->world;
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) game->scene.Update(FRAME);
        };
        // The scene gets one update before Play is pressed, then two simulated seconds to move on
        // from the welcome screen.
        frames(1);
        App::Screens::PressPlayOnWelcome(w);
        frames(120);
        for (const auto* language : Quillon::Assets::Language::ALL) {
            Quillon::Assets::LanguageCache::ChangeSelectedLanguage(*language);
            for (const glm::ivec2 size : {glm::ivec2(360, 560), glm::ivec2(600, 1000), glm::ivec2(1280, 720),
                                          glm::ivec2(1920, 1080), glm::ivec2(360, 900), glm::ivec2(1600, 560)}) {
                // The size changes while the game is running, so the updates further down also
                // give the layout time to follow it.
                Engine::Device::SetScreenSize(size.x, size.y);
                for (const auto& ref : w.screens.menus->AllMenus()) {
                    Quillon::UI::Core::Menu* menu = ref.Get();
                    if (!menu) continue;
                    w.screens.menus->Transition(*menu);
                    // The wait is capped at 600 updates (ten simulated seconds) so that a
                    // transition that never ends cannot hang the test. The 30 updates after it let
                    // the menu settle before it is measured.
                    for (int i = 0; i < 600 && w.screens.menus->IsTransitioning(); ++i) frames(1);
                    frames(30);
                    const std::string where = language->isoCode + " " + std::to_string(size.x) + "x" +
                                              std::to_string(size.y) + " " + menu->GetSceneObject().Name() + ": ";
                    auto& layout = Engine::UI::TextLayout::Current();
                    for (const auto* label : menu->GetSceneObject().GetComponentsInChildren<Engine::UI::Text>(false)) {
                        // An empty label or one with zero alpha draws nothing, so it cannot run
                        // out of its box.
                        if (label->GetText().empty() || label->color.w <= 0.0f) continue;
                        auto& rect = Engine::UI::RectTransform::Of(const_cast<Engine::SceneObject&>(label->GetSceneObject()));
                        // Text is compared with the local rectangle, while the screen rectangle
                        // only tells whether the label takes up any space in the window.
                        const Engine::UI::Rect local = rect.LocalRect();
                        const Engine::UI::Rect shown = rect.ScreenRect();
                        if (shown.Width() < 1.0f || shown.Height() < 1.0f) continue; // hidden
                        ++measured;
                        const float boxWidth = local.max.x - local.min.x, boxHeight = local.max.y - local.min.y;
                        // Width and line height are both taken at the size the label settles on
                        // for this box width, so a label that shrinks to fit is judged at its
                        // shrunken size.
                        const int drawn = label->FittedFontSize(boxWidth);
                        const float width = layout.MeasureWidth(label->GetText(), label->font, float(drawn));
                        const float lineHeight = layout.LineHeight(label->font, float(drawn)) * label->lineSpacing;
                        // Wrapped lines: the explicit ones, each broken where it is wider than the box.
                        int lines = 0;
                        std::istringstream in(label->GetText());
                        // Each explicit line counts as its width divided by the box width plus a
                        // little slack, rounded up. In a box 100 wide the divisor is 106, so a
                        // line of 105 counts as one and a line of 250 as three. An empty line
                        // measures 0 and is raised to 1 because it still takes up height.
                        for (std::string line; std::getline(in, line);)
                            lines += std::max(1, int(std::ceil(layout.MeasureWidth(line, label->font, float(drawn)) /
                                                               (boxWidth * 1.04f + 2.0f))));
                        const std::string name = label->GetSceneObject().Parent()->Name() + "/" + label->GetSceneObject().Name();
                        // A single word wider than its box cannot wrap: it runs out. (Chinese and Japanese
                        // break between any two characters; their UTF-8 lead bytes are 0xE3 to 0xE9.)
                        const std::string& t = label->GetText();
                        const bool breaksAnywhere = std::any_of(t.begin(), t.end(), [](char c) {
                            // Plain char may be signed, and a lead byte would then be negative and
                            // miss the range.
                            const auto b = static_cast<unsigned char>(c);
                            return b >= 0xE3 && b <= 0xE9;
                        });
                        const bool oneWord = t.find(' ') == std::string::npos && t.find('\n') == std::string::npos &&
                                             !breaksAnywhere && lines > 1;
                        // The height has slack too: a box 40 high accepts 48, so one line of 25
                        // passes and two lines, 50, are a fault. The measured width appears in the
                        // message but does not decide the verdict.
                        if (oneWord || float(lines) * lineHeight > boxHeight * 1.15f + 2.0f)
                            faults += where + name + " \"" + label->GetText() + "\" needs " + std::to_string(int(width)) +
                                      " x " + std::to_string(int(float(lines) * lineHeight)) + ", has " +
                                      std::to_string(int(boxWidth)) + " x " + std::to_string(int(boxHeight)) + "\n";
                    }
                    std::vector<std::pair<std::string, Engine::UI::Rect>> buttons;
                    for (auto* button : menu->GetSceneObject().GetComponentsInChildren<Engine::UI::Button>(false)) {
                        const Engine::UI::Rect r = Engine::UI::RectTransform::Of(button->GetSceneObject()).ScreenRect();
                        if (r.Width() < 1.0f || r.Height() < 1.0f) continue;
                        // Each button is compared only with those collected before it, so a pair
                        // is reported once and no button meets itself.
                        for (const auto& [other, o] : buttons)
                            if (Overlap(r, o))
                                faults += where + button->GetSceneObject().Name() + " " + Describe(r) + " overlaps " +
                                          other + " " + Describe(o) + "\n";
                        buttons.emplace_back(button->GetSceneObject().Name(), r);
                    }
                }
            }
        }
        // The walk leaves some menu open; the game goes back to its own menu and runs for a second
        // before it is destroyed.
        w.screens.menus->Transition<Game::UI::Game::GameMenu>();
        frames(60);
    }
    Quillon::Assets::LanguageCache::Reset();
    Engine::Device::Reset();
    // An empty fault list proves nothing if the menus or labels were skipped, so a minimum number
    // of measured labels is required as well.
    EXPECT_GT(measured, 1000);
    EXPECT_TRUE(faults.empty()) << faults;
    std::error_code ignored;
    // The error code overload keeps a failed clean-up from throwing and failing the test.
    std::filesystem::remove_all(folder, ignored);
}

} // namespace
