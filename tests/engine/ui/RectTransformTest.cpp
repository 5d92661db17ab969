#include "UiFixture.h"

#include <glm/gtc/quaternion.hpp>

using namespace Engine;
using namespace Engine::UI;

namespace {

// Compares each edge separately with a small tolerance, since scaling and rotation leave rounding
// errors. Each parameter is a corner: min is the lower one in both axes.
void ExpectRect(const Rect& r, glm::vec2 min, glm::vec2 max)
{
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

} // namespace

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, CanvasScalesWithTheScreenBetweenWidthAndHeight)
{
    struct Case {
        int width, height;
        float match;
        float scale;
        bool keepReferenceWidth = false;
    };
    const Case cases[] = {
        {1000, 800, 0.5f, 1.0f}, {500, 400, 0.5f, 0.5f},  {2000, 800, 0.0f, 2.0f},
        {2000, 800, 1.0f, 1.0f}, {2000, 800, 0.5f, std::sqrt(2.0f)},
        // Keeping the reference width: a narrow screen matches its width, a wide one blends as before.
        {400, 800, 0.5f, 0.4f, true}, {2000, 800, 0.5f, std::sqrt(2.0f), true}, {1000, 800, 0.5f, 1.0f, true},
    };
    for (const auto& c : cases) {
        Device::SetScreenSize(c.width, c.height);
        canvas->matchWidthOrHeight = c.match;
        canvas->keepReferenceWidth = c.keepReferenceWidth;
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height << " match " << c.match;
        EXPECT_NEAR(canvas->Size().x * c.scale, float(c.width), 1e-2f);
        EXPECT_NEAR(canvas->Size().y * c.scale, float(c.height), 1e-2f);
    }
}

TEST_F(RectTransformTest, AnchorsPivotAndAnchoredPositionResolveTheRectangle)
{
    // The size is the span between the anchors plus sizeDelta, and the position moves the pivot
    // from its place in that span. For the inset case 1000 - 20 and 800 - 40 give 980 by 760
    // around (500,400), so x runs from 10 to 990 and y from 20 to 780.
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
        glm::vec2 min, max;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {10, 20}, {410, 370}, {610, 470}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {0, 0}, {800, 700}, {1000, 800}},
        {"bottom left pivot", {0, 0}, {0, 0}, {0, 0}, {50, 60}, {5, 5}, {5, 5}, {55, 65}},
        {"stretched with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {10, 20}, {990, 780}},
        {"stretched across, fixed height", {0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {0, -10}, {0, 690}, {1000, 790}},
    };
    for (const auto& c : cases) {
        auto* o = scene.CreateObject(c.name, canvasObject);
        auto& rect = RectTransform::Of(*o);
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.sizeDelta = c.sizeDelta;
        rect.SetAnchoredPosition(c.position);
        // Adds the case's name to a failure, because ExpectRect reports only a line inside itself.
        SCOPED_TRACE(c.name);
        ExpectRect(rect.CanvasRect(), c.min, c.max);
        // Screen pixels have y downwards.
        ExpectRect(rect.ScreenRect(), {c.min.x, 800 - c.max.y}, {c.max.x, 800 - c.min.y});
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangleScaleAndRotation)
{
    auto* panel = Box("panel", {500, 400}, {400, 200});
    auto* child = scene.CreateObject("child", panel);
    auto& rect = RectTransform::Of(*child);
    // The child spans the left half of the panel at full height. The panel covers x 300 to 700 and
    // y 300 to 500, so the child gets 200 by 200 from (300,300).
    rect.anchorMin = {0, 0};
    rect.anchorMax = {0.5f, 1};
    rect.sizeDelta = {0, 0};
    EXPECT_NEAR(rect.Width(), 200.0f, 1e-4f);
    EXPECT_NEAR(rect.Height(), 200.0f, 1e-4f);
    ExpectRect(rect.CanvasRect(), {300, 300}, {500, 500});

    // Scale about the panel's pivot (its centre).
    panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    // Distances from the panel's centre (500,400) are halved: the left edge goes from 300 to 400,
    // while the right edge lies on the centre line and stays.
    ExpectRect(rect.CanvasRect(), {400, 350}, {500, 450});

    // The scale is put back first so that the next rectangle shows the rotation alone.
    panel->GetTransform().SetLocalScale({1, 1, 1});
    panel->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    // A quarter turn counterclockwise takes an offset (x,y) from the centre to (-y,x). The child's
    // offsets of -200 to 0 in x and -100 to 100 in y become -100 to 100 and -200 to 0.
    ExpectRect(rect.CanvasRect(), {400, 200}, {600, 400});
    EXPECT_TRUE(rect.ContainsScreenPoint(Screen({500, 300})));
    EXPECT_FALSE(rect.ContainsScreenPoint(Screen({500, 450})));
}

TEST_F(RectTransformTest, SetWidthKeepsTheAnchorsAndAnchoredPositionIsTheLocalPosition)
{
    auto* o = scene.CreateObject("bar", canvasObject);
    auto& rect = RectTransform::Of(*o);
    rect.anchorMin = {0.25f, 0.5f};
    rect.anchorMax = {0.75f, 0.5f};
    // The anchors span half of the 1000-wide canvas, so a width of 300 needs a sizeDelta of 300 -
    // 500 = -200.
    rect.SetWidth(300);
    EXPECT_NEAR(rect.sizeDelta.x, -200.0f, 1e-4f);
    EXPECT_NEAR(rect.Width(), 300.0f, 1e-4f);

    o->GetTransform().SetLocalPosition({12, 34, 5});
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(12, 34));
    // Writes x alone. The y of 34 and the depth of 5, which the anchored position does not show,
    // must survive.
    rect.SetAnchoredX(-7);
    EXPECT_EQ(o->GetTransform().LocalPosition(), glm::vec3(-7, 34, 5));
}

TEST_F(RectTransformTest, ScaledToZeroTakesNoPointAndIsNotDrawn)
{
    auto* o = Box("hidden", {500, 400}, {100, 100});
    o->AddComponent<Image>();
    auto& rect = RectTransform::Of(*o);
    EXPECT_TRUE(rect.ContainsScreenPoint(Screen({500, 400})));
    // Shows that the box is collected while it has a size, so the empty list below is due to the
    // scale.
    EXPECT_EQ(Canvas::CollectAll(scene).size(), 1u);
    o->ScaleToZero();
    EXPECT_FALSE(rect.ContainsScreenPoint(Screen({500, 400})));
    EXPECT_TRUE(Canvas::CollectAll(scene).empty());
}

TEST_F(RectTransformTest, DrawablesComeInHierarchyOrderAndCanvasesInSortingOrder)
{
    auto* a = Box("a", {100, 100}, {10, 10});
    a->AddComponent<Image>()->color = {1, 0, 0, 1};
    auto* a1 = Box("a1", {0, 0}, {10, 10}, a);
    a1->AddComponent<Image>();
    auto* b = Box("b", {200, 100}, {10, 10});
    b->AddComponent<Image>();
    auto* inactive = Box("inactive", {300, 100}, {10, 10});
    inactive->AddComponent<Image>();
    inactive->SetActive(false);

    // A second canvas at the root of the scene. Its higher sorting order puts its drawables after
    // those of the fixture's canvas.
    auto* topObject = scene.CreateObject("Top");
    RectTransform::Of(*topObject);
    auto* top = topObject->AddComponent<Canvas>();
    top->sortingOrder = 5;
    auto* t = scene.CreateObject("t", topObject);
    RectTransform::Of(*t);
    t->AddComponent<Image>();
    canvas->sortingOrder = 1;

    std::vector<std::string> names;
    for (const auto& d : Canvas::CollectAll(scene)) names.push_back(d.graphic->GetSceneObject().Name());
    // Within a canvas a parent comes before its children and these before the next sibling. The
    // inactive box is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "a1", "b", "t"}));
    const auto drawables = Canvas::CollectAll(scene);
    EXPECT_EQ(drawables[0].color, glm::vec4(1, 0, 0, 1));
    // An image graphic fills the image pointer and leaves the text pointer null. ASSERT is used
    // because going on without an image would make no sense.
    ASSERT_NE(drawables[0].image, nullptr);
    EXPECT_EQ(drawables[0].text, nullptr);
}
