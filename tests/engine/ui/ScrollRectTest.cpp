#include "UiFixture.h"

#include "engine/ui/ScrollRect.h"

using namespace Engine;
using namespace Engine::UI;

// A 400-wide viewport at the canvas centre and a 1000-wide content with its left edge at the viewport's left edge.
class ScrollRectTest : public UiFixture {
protected:
    ScrollRectTest()
    {
        auto* viewportObject = Box("viewport", {500, 400}, {400, 200});
        viewportObject->AddComponent<Image>();
        scroll = viewportObject->AddComponent<ScrollRect>();
        auto* contentObject = scene.CreateObject("content", viewportObject);
        content = &RectTransform::Of(*contentObject);
        content->anchorMin = {0, 0.5f};
        content->anchorMax = {0, 0.5f};
        content->pivot = {0, 0.5f};
        content->sizeDelta = {1000, 200};
        scroll->content = content;
    }

    // Drags from the viewport's centre by dx canvas units, holding for a few frames, then releases.
    void Drag(float dx, bool release = true)
    {
        queue.PointerDown(Screen({500, 400}));
        queue.PointerMove(Screen({500 + (dx > 0 ? 20.0f : -20.0f), 400}));
        queue.PointerMove(Screen({520 + dx, 400}));
        scene.Update(0.016f);
        if (dx < 0) {
            queue.PointerMove(Screen({480 + dx, 400}));
            scene.Update(0.016f);
        }
        if (release) {
            queue.PointerUp(Screen({500 + dx, 400}));
            scene.Update(0.016f);
        }
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) scene.Update(0.016f);
    }
    float X() const { return content->AnchoredPosition().x; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, ClampedKeepsTheContentCoveringTheViewport)
{
    scroll->movementType = MovementType::CLAMPED;
    scroll->inertia = false;
    Drag(300); // pulls right: the left edge may not come inside
    EXPECT_FLOAT_EQ(X(), 0.0f);
    Drag(-2000); // the right edge stops at the viewport's right edge
    EXPECT_FLOAT_EQ(X(), -600.0f);
    EXPECT_EQ(scroll->BoundsOffset(), glm::vec2(0.0f));
}

TEST_F(ScrollRectTest, ElasticGivesWayLessThanThePullAndSpringsBack)
{
    scroll->movementType = MovementType::ELASTIC;
    scroll->inertia = false;
    Drag(200, false);
    EXPECT_GT(X(), 0.0f);
    EXPECT_LT(X(), 200.0f);
    EXPECT_LT(scroll->BoundsOffset().x, 0.0f);
    queue.PointerUp(Screen({700, 400}));
    Frames(120);
    EXPECT_NEAR(X(), 0.0f, 0.01f);
}

TEST_F(ScrollRectTest, UnrestrictedGoesAnywhereAndStaysThere)
{
    scroll->movementType = MovementType::UNRESTRICTED;
    scroll->inertia = false;
    Drag(300);
    EXPECT_FLOAT_EQ(X(), 300.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 300.0f);
    // Placed by code beyond the limits, it does not move by itself either.
    content->SetAnchoredX(-5000);
    Frames(30);
    EXPECT_FLOAT_EQ(X(), -5000.0f);
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnAndSlowsDown)
{
    scroll->movementType = MovementType::CLAMPED;
    scroll->inertia = true;
    queue.PointerDown(Screen({700, 400}));
    queue.PointerMove(Screen({680, 400}));
    scene.Update(0.016f);
    for (int i = 1; i <= 4; ++i) {
        queue.PointerMove(Screen({680 - 20.0f * i, 400}));
        scene.Update(0.016f);
    }
    queue.PointerUp(Screen({600, 400}));
    scene.Update(0.016f);
    const float released = X();
    EXPECT_LT(scroll->Velocity().x, 0.0f);
    Frames(10);
    EXPECT_LT(X(), released);
    Frames(600);
    EXPECT_EQ(scroll->Velocity().x, 0.0f);
    EXPECT_GE(X(), -600.0f);

    // Switching inertia off stops a throw at once.
    scroll->SetVelocity({-500, 0});
    scroll->inertia = false;
    const float before = X();
    Frames(3);
    EXPECT_FLOAT_EQ(X(), before);
}

TEST_F(ScrollRectTest, VerticalMovementIsIgnoredWhenOnlyHorizontal)
{
    scroll->movementType = MovementType::UNRESTRICTED;
    scroll->inertia = false;
    queue.PointerDown(Screen({500, 400}));
    queue.PointerMove(Screen({500, 430}));
    queue.PointerMove(Screen({540, 470}));
    queue.PointerUp(Screen({540, 470}));
    scene.Update(0.016f);
    EXPECT_FLOAT_EQ(X(), 40.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f);
}

TEST_F(ScrollRectTest, AWheelGlideEndsOnASidewaysListAndStoppingEndsItAtOnce)
{
    scroll->movementType = MovementType::UNRESTRICTED;
    scroll->scrollSensitivity = 100.0f;
    // A plain wheel turn on a list that only scrolls sideways.
    scroll->OnScroll(PointerEventData{.position = Screen({500, 400}), .scrollDelta = {0.0f, -1.0f}});
    Frames(60);
    EXPECT_FLOAT_EQ(X(), -100.0f);
    EXPECT_FALSE(scroll->IsGliding());
    // Placed by the program in the middle of a glide, the content stays where it was put.
    scroll->ScrollBy({-300.0f, 0.0f});
    Frames(2);
    scroll->StopMovement();
    content->SetAnchoredX(50.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 50.0f);
}
