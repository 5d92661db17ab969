#include "app/screens/Icons.h"
#include "app/screens/ScreenKit.h"
#include "engine/Error.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/input/Device.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <set>

#include <gtest/gtest.h>

namespace {

// The buttons' marks are drawn shapes that fill a fair part of their square without touching its sides, and
// no two are alike.
TEST(ButtonMarks, EachMarkIsAShapeOfItsOwn)
{
    std::set<std::vector<std::uint8_t>> seen;
    for (const char* name : {"restart", "undo", "hint", "menu", "settings", "back"}) {
        const auto icon = App::Screens::Icon(name);
        ASSERT_EQ(icon->rgba.size(), std::size_t(icon->width * icon->height * 4)) << name;
        int covered = 0, edge = 0;
        for (int y = 0; y < icon->height; ++y)
            for (int x = 0; x < icon->width; ++x) {
                const bool on = icon->rgba[std::size_t((y * icon->width + x) * 4 + 3)] > 127;
                covered += on;
                if (on && (x == 0 || y == 0 || x == icon->width - 1 || y == icon->height - 1)) ++edge;
            }
        const int all = icon->width * icon->height;
        EXPECT_GT(covered, all / 10) << name;
        EXPECT_LT(covered, all * 6 / 10) << name;
        EXPECT_EQ(edge, 0) << name << " touches its sides";
        EXPECT_TRUE(seen.insert(icon->rgba).second) << name << " looks like another mark";
    }
    EXPECT_THROW(App::Screens::Icon("no such mark"), Engine::ProgrammingError);
}

// A button with a mark shows it at its left, in its word's colour, and its word keeps clear of it.
TEST(ButtonMarks, TheMarkStandsLeftOfTheWord)
{
    Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
    Engine::Device::SetScreenSize(1080, 1920);
    Engine::Scene scene;
    App::Screens::ScreenLayout layout;
    layout.source = "test";
    layout.json = Engine::Json::parse(R"({"button": {"size": [300, 120], "mark": "undo", "markSize": 50,
                                                     "textColor": [1, 0.9, 0.8, 1]}})");
    Engine::UI::Button* bare = nullptr;
    Engine::UI::Button* worded = nullptr;
    // Built as the screens are, inside a template, so the label's text is in place before it wakes.
    scene.Instantiate(Engine::Template{"UI", [&](Engine::SceneObject& ui) {
        ui.AddComponent<Engine::UI::Canvas>();
        bare = &App::Screens::MakeButton(ui, "UndoButton", layout, layout.Element("button"));
        worded = &App::Screens::MakeButton(ui, "RestartButton", layout, layout.Element("button"), "restart");
    }});
    Engine::UI::Button& button = *bare;
    Engine::UI::Button& withWord = *worded;
    Engine::SceneObject* mark = withWord.GetSceneObject().Find("Mark");
    Engine::SceneObject* label = withWord.GetSceneObject().Find("Label");
    ASSERT_TRUE(mark && label);
    const auto markRect = Engine::UI::RectTransform::Of(*mark).ScreenRect();
    const auto labelRect = Engine::UI::RectTransform::Of(*label).ScreenRect();
    const auto buttonRect = Engine::UI::RectTransform::Of(withWord.GetSceneObject()).ScreenRect();
    EXPECT_GE(markRect.min.x, buttonRect.min.x);
    EXPECT_LE(markRect.max.x, labelRect.min.x);
    EXPECT_NEAR(labelRect.max.x, buttonRect.max.x, 0.5f);
    EXPECT_EQ(mark->GetComponent<Engine::UI::Image>()->color, label->GetComponent<Engine::UI::Text>()->color);
    // Without a word there is nothing to mark beside.
    EXPECT_EQ(button.GetSceneObject().Find("Mark"), nullptr);
    Engine::Device::Reset();
}

} // namespace
