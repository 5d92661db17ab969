#include "UiFixture.h"

#include "engine/Error.h"
#include "engine/ui/SceneLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// Stands in for a real layout with widths that are easy to predict, bytes times font size, and
// counts how often it is asked. The count tells a stored width from a fresh measurement.
class CountingLayout : public TextLayout {
public:
    int calls = 0;
    float MeasureWidth(std::string_view utf8, const std::string&, float fontSize) override
    {
        ++calls;
        return float(utf8.size()) * fontSize;
    }
};

// Clears the current layout when the test ends, however it ends. Declared first in the test, it is
// destroyed last, after the scene and its text.
struct LayoutGuard {
    ~LayoutGuard() { TextLayout::SetCurrent(nullptr); }
};

} // namespace

TEST(TextLayoutTest, TheRealFontsMeasureNarrowAndWideGlyphsApart)
{
    FreeTypeTextLayout layout;
    if (!layout.HasFont("")) GTEST_SKIP() << "no font installed";
    const float wide = layout.MeasureWidth("WWWW", "", 40);
    const float narrow = layout.MeasureWidth("iiii", "", 40);
    // Only relations are checked, since actual widths depend on the installed font.
    EXPECT_GT(wide, 2.0f * narrow);
    EXPECT_GT(narrow, 0.0f);
    // Scales with the size, and the widest line counts.
    EXPECT_NEAR(layout.MeasureWidth("WWWW", "", 80), 2.0f * wide, 1e-3f);
    EXPECT_NEAR(layout.MeasureWidth("ii\nWWWW\nW", "", 40), wide, 1e-3f);
    EXPECT_EQ(layout.MeasureWidth("", "", 40), 0.0f);
    EXPECT_GT(layout.LineHeight("", 40), 40.0f);
    // Malformed UTF-8 still measures.
    EXPECT_GT(layout.MeasureWidth("a\xff\xfe", "", 40), 0.0f);
}

TEST(TextLayoutTest, TheEstimateCountsCharactersNotBytes)
{
    EstimatedTextLayout layout;
    EXPECT_FLOAT_EQ(layout.MeasureWidth("abcd", "", 10), 4 * EstimatedTextLayout::AVERAGE_ADVANCE * 10);
    // Five bytes but three characters, as two of them take two bytes each.
    EXPECT_FLOAT_EQ(layout.MeasureWidth("\xc3\xa9t\xc3\xa9", "", 10), 3 * EstimatedTextLayout::AVERAGE_ADVANCE * 10);
    // The longest line decides, so this gives 5 and not 7.
    EXPECT_FLOAT_EQ(layout.MeasureWidth("ab\nabcde", "", 10), 5 * EstimatedTextLayout::AVERAGE_ADVANCE * 10);
}

TEST(TextTest, PreferredWidthIsMeasuredAgainOnlyWhenTheContentChanges)
{
    LayoutGuard guard;
    auto layout = std::make_shared<CountingLayout>();
    TextLayout::SetCurrent(layout);
    Scene scene;
    auto* o = scene.CreateObject("text");
    RectTransform::Of(*o);
    auto* text = o->AddComponent<Text>();
    text->fontSize = 10;
    text->SetText("abc");
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 30.0f);
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 30.0f);
    // Two requests but one measurement: the second came from the stored width.
    EXPECT_EQ(layout->calls, 1);
    text->SetText("abcd");
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 40.0f);
    // The size is assigned directly without a setter, so PreferredWidth has to notice the change
    // when it is next asked. That makes the third measurement.
    text->fontSize = 20;
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 80.0f);
    EXPECT_EQ(layout->calls, 3);
    EXPECT_FALSE(text->raycastTarget);
}

TEST(TextTest, AlignmentsSplitIntoHorizontalAndVertical)
{
    EXPECT_EQ(HorizontalOf(TextAnchor::LOWER_LEFT), HorizontalAlignment::LEFT);
    EXPECT_EQ(HorizontalOf(TextAnchor::MIDDLE_CENTER), HorizontalAlignment::CENTER);
    EXPECT_EQ(HorizontalOf(TextAnchor::UPPER_RIGHT), HorizontalAlignment::RIGHT);
    EXPECT_EQ(VerticalOf(TextAnchor::UPPER_CENTER), VerticalAlignment::UPPER);
    EXPECT_EQ(VerticalOf(TextAnchor::MIDDLE_RIGHT), VerticalAlignment::MIDDLE);
    EXPECT_EQ(VerticalOf(TextAnchor::LOWER_RIGHT), VerticalAlignment::LOWER);
}

TEST(SceneLoaderTest, ALoadRequestReplacesTheSceneBetweenFrames)
{
    // Starts from an empty registry whatever ran before in this process.
    SceneLoader::UnregisterAll();
    SceneLoader::Register("Game", [](Scene& s) { s.CreateObject("GameRoot"); });
    Scene scene;
    scene.CreateObject("LoadingRoot");
    // An unknown name fails at the request itself and leaves nothing pending, as the next line
    // shows.
    EXPECT_THROW(SceneLoader::LoadAsync(scene, "Nowhere"), ProgrammingError);
    EXPECT_FALSE(SceneLoader::ApplyPending(scene));

    auto operation = SceneLoader::LoadAsync(scene, "Game");
    EXPECT_FALSE(operation->IsDone());
    // A frame run after the request leaves the old scene in place. ApplyPending makes the
    // exchange: it removes the old objects, runs the registered builder and marks the operation as
    // done.
    scene.Update(0.016f);
    EXPECT_NE(scene.FindByName("LoadingRoot"), nullptr);
    EXPECT_TRUE(SceneLoader::ApplyPending(scene));
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(scene.FindByName("LoadingRoot"), nullptr);
    EXPECT_NE(scene.FindByName("GameRoot"), nullptr);
    EXPECT_FALSE(SceneLoader::HasPending(scene));
    SceneLoader::UnregisterAll();
}

// A label allowed to shrink keeps its size while it fits its box less the margins, and otherwise takes the
// largest size that fits, never below its smallest; a label not allowed to shrink keeps its size.
TEST(TextLayoutTest, ALabelTooWideForItsBoxShrinksToFitDownToItsSmallestSize)
{
    LayoutGuard guard;
    auto layout = std::make_shared<CountingLayout>(); // one unit of width per character and unit of size
    TextLayout::SetCurrent(layout);
    struct Case {
        const char* text;
        int minFontSize;
        float box;
        int expected;
    };
    const float room = 1.0f - 2.0f * Text::FIT_MARGIN;
    for (const auto& c : {Case{"abcd", 20, 4 * 40 / room + 1, 40}, // fits
                          Case{"abcdefgh", 20, 8 * 30 / room + 0.5f, 30}, // fits at 30
                          Case{"abcdefghijklmnop", 20, 100, 20},   // would need 5: held at the smallest
                          Case{"abcdefgh", 0, 100, 40}}) {          // not allowed to shrink
        Scene scene;
        auto* text = scene.CreateObject("Label")->AddComponent<Text>();
        text->fontSize = 40;
        text->minFontSize = c.minFontSize;
        text->SetText(c.text);
        EXPECT_EQ(text->FittedFontSize(c.box), c.expected) << c.text;
        // Asked again, the fit is remembered.
        const int calls = layout->calls;
        EXPECT_EQ(text->FittedFontSize(c.box), c.expected);
        EXPECT_EQ(layout->calls, calls);
    }
}
