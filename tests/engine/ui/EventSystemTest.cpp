/*
 * Feeds pointer and key events into the fixture's queue, runs one or more scene updates, and
 * checks who received them. Interface hits show up as counts in clicks, and whatever gets past the
 * interface shows up in the board's log. An event has no effect until scene.Update runs, so a test
 * can queue a whole gesture and have it handled in order within one frame. Points wrapped in
 * Screen are canvas units with y up, while bare points given to the queue are screen pixels with y
 * down.
 */
#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldPointerTarget.h"

#include "engine/Error.h"

#include <vector>

using namespace Engine;
using namespace Engine::UI;

namespace {

// The board side: records what reaches it.
class BoardRecorder : public Component, public WorldPointerTarget {
public:
    // One entry for each call in order of arrival, so a test can compare a whole gesture at once
    // or count two entries for a tap.
    std::vector<std::string> log;
    void OnWorldPointerDown(const PointerEventData& d) override { log.push_back("down " + Pos(d.position)); }
    void OnWorldPointerMove(const PointerEventData& d) override { log.push_back("move " + Pos(d.position)); }
    void OnWorldPointerUp(const PointerEventData& d) override { log.push_back("up " + Pos(d.position)); }

private:
    // Cuts the position to whole pixels so that it compares as text. The values are screen pixels:
    // canvas point (100,100) is logged as "100,700" on the 800-pixel-high screen.
    static std::string Pos(glm::vec2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }
};

} // namespace

class EventSystemTest : public UiFixture {
protected:
    EventSystemTest()
    {
        // The board is not registered with the event system, so the tests that find entries in its
        // log also show that the system finds a target by searching the scene.
        board = scene.CreateObject("Board")->AddComponent<BoardRecorder>();
    }
    // Adds a counter for the button and returns its index in clicks. The listener keeps the index
    // and not a reference to the element, because a later push_back may move the vector's storage.
    int Counting(Button* button)
    {
        const int index = int(clicks.size());
        clicks.push_back(0);
        button->onClick.AddListener([this, index] { ++clicks[index]; });
        return index;
    }
    BoardRecorder* board = nullptr;
    std::vector<int> clicks;
};

TEST_F(EventSystemTest, TheTopmostRaycastTargetTakesTheClickAndTheBoardGetsNothing)
{
    // The two buttons cover x 400 to 600 and x 450 to 650, so x 520 lies in both and x 420 only in
    // the first.
    auto* below = ButtonAt("below", {500, 400}, {200, 200});
    auto* above = ButtonAt("above", {550, 400}, {200, 200});
    const int b = Counting(below), a = Counting(above);

    Tap({520, 400}); // both overlap here; the later sibling is drawn on top
    Tap({420, 400}); // only the lower one
    EXPECT_EQ(clicks[a], 1);
    EXPECT_EQ(clicks[b], 1);
    EXPECT_TRUE(board->log.empty());
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameButton)
{
    auto* left = ButtonAt("left", {200, 400}, {100, 100});
    auto* right = ButtonAt("right", {600, 400}, {100, 100});
    const int l = Counting(left), r = Counting(right);

    // Press and release arrive in the same update, so the press target has to be remembered from
    // one event to the next within a frame. The buttons cover x 150 to 250 and x 550 to 650.
    queue.PointerDown(Screen({200, 400}));
    queue.PointerUp(Screen({600, 400}));
    scene.Update(0.016f);
    queue.PointerDown(Screen({200, 400}));
    queue.PointerUp(Screen({900, 100})); // released over nothing
    scene.Update(0.016f);
    EXPECT_EQ(clicks[l], 0);
    EXPECT_EQ(clicks[r], 0);

    // A child graphic of the button clicks the button (the event goes up to its handler).
    auto* icon = Box("icon", {0, 0}, {20, 20}, &left->GetSceneObject());
    icon->AddComponent<Image>();
    Tap({200, 400});
    EXPECT_EQ(clicks[l], 1);
}

TEST_F(EventSystemTest, NonInteractableButtonsBlockButDoNotClick)
{
    auto* button = ButtonAt("button", {500, 400}, {200, 200});
    const int c = Counting(button);
    // The button still takes the pointer in this state, which is why the board's log stays empty
    // although nothing is clicked.
    button->SetInteractable(false);
    Tap({500, 400});
    EXPECT_EQ(clicks[c], 0);
    EXPECT_TRUE(board->log.empty());
    // Click called from code obeys the same switch as the pointer: it returns false here, and true
    // below, where it also runs the listeners and raises the count to 2.
    EXPECT_FALSE(button->Click());

    button->SetInteractable(true);
    Tap({500, 400});
    EXPECT_EQ(clicks[c], 1);
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(clicks[c], 2);
}

TEST_F(EventSystemTest, ElementsThatAreNoTargetsLetPointersThrough)
{
    // The button comes first, so each element created below lies over it at the tapped point and
    // would take the tap if it counted as a target.
    auto* button = ButtonAt("button", {500, 400}, {200, 200});
    const int c = Counting(button);
    // A text over the button (texts take nothing by default) and a decoration image marked as no target.
    auto* label = Box("label", {500, 400}, {200, 200});
    label->AddComponent<Text>()->SetText("Play");
    auto* glow = Box("glow", {500, 400}, {200, 200});
    glow->AddComponent<Image>()->raycastTarget = false;
    // Hidden by scale, inactive, or a disabled graphic: all let the pointer through.
    auto* hidden = Box("hidden", {500, 400}, {200, 200});
    hidden->AddComponent<Image>();
    hidden->ScaleToZero();
    auto* inactive = Box("inactive", {500, 400}, {200, 200});
    inactive->AddComponent<Image>();
    inactive->SetActive(false);
    auto* disabled = Box("disabled", {500, 400}, {200, 200});
    disabled->AddComponent<Image>()->SetEnabled(false);

    Tap({500, 400});
    EXPECT_EQ(clicks[c], 1);
}

TEST_F(EventSystemTest, ThePointerGoesToTheBoardOnlyWhenNoInterfaceElementTakesIt)
{
    ButtonAt("button", {100, 100}, {100, 100});
    auto* panel = Box("panel", {800, 400}, {100, 100});
    panel->AddComponent<Image>(); // a plain image (no button) still shields the board

    // Two complete taps in one frame, the first on the panel and the second on the button. The log
    // must stay empty for both.
    queue.PointerDown(Screen({800, 400}));
    queue.PointerUp(Screen({800, 400}));
    queue.PointerDown(Screen({100, 100}));
    queue.PointerUp(Screen({100, 100}));
    scene.Update(0.016f);
    EXPECT_TRUE(board->log.empty());

    // A board drag keeps going to the board even over the interface, until its release.
    queue.PointerDown({500, 300});
    // The press at pixel (500,300) hit no element, so the board owns this pointer. Moving and
    // releasing over the button at canvas (100,100) does not hand it over.
    queue.PointerMove(Screen({100, 100}));
    queue.PointerUp(Screen({100, 100}));
    scene.Update(0.016f);
    EXPECT_EQ(board->log, (std::vector<std::string>{"down 500,300", "move 100,700", "up 100,700"}));

    // A moving mouse with no button down is not a board event.
    board->log.clear();
    // Pixel (400,400) is over neither the button nor the panel, so the log is empty because
    // nothing is pressed and not because an element took the move.
    queue.PointerMove({400, 400});
    scene.Update(0.016f);
    EXPECT_TRUE(board->log.empty());

    // With the board's component disabled nothing is delivered and nothing fails.
    board->SetEnabled(false);
    // This point is clear of the button and the panel as well, so an enabled board would have
    // logged a press and a release.
    Tap({500, 700});
    EXPECT_TRUE(board->log.empty());
}

TEST_F(EventSystemTest, AnInactiveCanvasTakesNothing)
{
    auto* button = ButtonAt("button", {500, 400}, {200, 200});
    const int c = Counting(button);
    canvasObject->SetActive(false);
    Tap({500, 400});
    EXPECT_EQ(clicks[c], 0);
    // The tap falls through the inactive canvas and reaches the board as two entries, down and up.
    EXPECT_EQ(board->log.size(), 2u);
}

TEST_F(EventSystemTest, KeysCountForTheFrameTheyWentDownIn)
{
    queue.KeyDown(KeyCode::ESCAPE);
    // The second argument marks the key as pressed together with Ctrl. Such a key answers both to
    // KeyDownWithCtrl and to the plain KeyDown, while a key queued without it fails the Ctrl
    // query.
    queue.KeyDown(KeyCode::Z, true);
    scene.Update(0.016f);
    EXPECT_TRUE(EventSystem::GetKeyDown(KeyCode::ESCAPE));
    EXPECT_TRUE(events->KeyDownWithCtrl(KeyCode::Z));
    EXPECT_TRUE(events->KeyDown(KeyCode::Z));
    EXPECT_FALSE(events->KeyDownWithCtrl(KeyCode::ESCAPE));
    EXPECT_FALSE(events->KeyDown(KeyCode::R));
    // A second update with no new events ends the key's frame. No key-up is needed for that.
    scene.Update(0.016f);
    EXPECT_FALSE(EventSystem::GetKeyDown(KeyCode::ESCAPE));
}

TEST_F(EventSystemTest, DraggingAListBehindAButtonCancelsTheClick)
{
    auto* viewportObject = Box("viewport", {500, 400}, {400, 200});
    viewportObject->AddComponent<Image>();
    auto* scroll = viewportObject->AddComponent<ScrollRect>();
    // Free movement without inertia leaves the content's position depending on the pointer's
    // travel alone, so the final offset can be checked as a number.
    scroll->movementType = MovementType::UNRESTRICTED;
    scroll->inertia = false;
    auto* contentObject = scene.CreateObject("content", viewportObject);
    auto& content = RectTransform::Of(*contentObject);
    content.sizeDelta = {1000, 200};
    scroll->content = &content;
    // The position counts from the content's lower left corner. The 1000-wide content is centred
    // on the viewport and starts at canvas x 0 and y 300, which puts the item at (500,400), right
    // under the pointer.
    auto* item = ButtonAt("item", {500, 100}, {100, 100}, contentObject);
    const int c = Counting(item);
    int dragBegins = 0;
    scroll->onBeginDrag.AddListener([&] { ++dragBegins; });

    // Under the threshold it is a tap.
    queue.PointerDown(Screen({500, 400}));
    queue.PointerMove(Screen({505, 400}));
    queue.PointerUp(Screen({505, 400}));
    scene.Update(0.016f);
    EXPECT_EQ(clicks[c], 1);
    EXPECT_EQ(dragBegins, 0);

    queue.PointerDown(Screen({500, 400}));
    // This 20-pixel move starts the drag, where the 5-pixel one above did not. The content then
    // follows from x 520 and not from the press at 500: 460 - 520 gives the offset of -60.
    queue.PointerMove(Screen({520, 400}));
    queue.PointerMove(Screen({460, 400}));
    queue.PointerUp(Screen({460, 400}));
    scene.Update(0.016f);
    EXPECT_EQ(clicks[c], 1);
    EXPECT_EQ(dragBegins, 1);
    // The content followed the pointer from where the drag began.
    EXPECT_NEAR(content.AnchoredPosition().x, -60.0f, 1e-3f);
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(EventSystemTest, AButtonClickMayDestroyItsOwnObject)
{
    auto* button = ButtonAt("button", {500, 400}, {200, 200});
    // The object goes away while its own click is still being delivered, so nothing may use the
    // button after its listeners have run.
    button->onClick.AddListener([this, button] { scene.Destroy(&button->GetSceneObject(), DestroyMode::IMMEDIATE); });
    Tap({500, 400});
    EXPECT_EQ(scene.FindByName("button"), nullptr);
    // With the button gone the same point reaches the board. The two entries come from this tap
    // alone, as the first one was taken by the button.
    Tap({500, 400});
    EXPECT_EQ(board->log.size(), 2u);
}

TEST_F(EventSystemTest, ButtonTintsFollowItsState)
{
    auto* button = ButtonAt("button", {500, 400}, {200, 200});
    // Without a fade the tint reaches its target in a single short update.
    button->colors.fadeDuration = 0.0f;
    auto* image = button->GetSceneObject().GetComponent<Image>();
    button->SetInteractable(false);
    scene.Update(0.016f);
    EXPECT_EQ(image->Tint(), button->colors.disabledColor);
    EXPECT_EQ(button->CurrentState(), SelectionState::DISABLED);

    button->SetInteractable(true);
    button->colors.fadeDuration = 0.1f;
    queue.PointerDown(Screen({500, 400}));
    // The state changes as soon as the press is handled, while the tint needs the 0.1 second fade.
    // The next update of 0.2 seconds is long enough to finish it.
    scene.Update(0.05f);
    EXPECT_EQ(button->CurrentState(), SelectionState::PRESSED);
    scene.Update(0.2f);
    EXPECT_EQ(image->Tint(), button->colors.pressedColor);
    queue.PointerUp(Screen({500, 400}));
    // Moves the pointer off the button, so what remains is the selection left by the press.
    queue.PointerMove({0, 0});
    scene.Update(0.2f);
    scene.Update(0.2f);
    EXPECT_EQ(button->CurrentState(), SelectionState::SELECTED);
    EXPECT_EQ(image->Tint(), button->colors.selectedColor);
}

TEST_F(EventSystemTest, ARegisteredWorldTargetWinsAndEachPointerKeepsItsOwnTarget)
{
    auto* other = scene.CreateObject("Other")->AddComponent<BoardRecorder>();
    // Two possible targets now exist, and the registered one must be preferred to the one a search
    // would find.
    events->SetWorldPointerTarget(other);
    auto* button = ButtonAt("button", {100, 100}, {100, 100});
    const int c = Counting(button);

    // A finger on the button and another on the board at the same time.
    queue.PointerDown(Screen({100, 100}), 0);
    queue.PointerDown({500, 300}, 1);
    queue.PointerMove({520, 300}, 1);
    // Pointer 1 was pressed and moved since pointer 0 went down. The click still counts because
    // each pointer id has its own press target.
    queue.PointerUp(Screen({100, 100}), 0);
    queue.PointerUp({520, 300}, 1);
    scene.Update(0.016f);
    EXPECT_EQ(clicks[c], 1);
    EXPECT_TRUE(board->log.empty());
    EXPECT_EQ(other->log, (std::vector<std::string>{"down 500,300", "move 520,300", "up 520,300"}));

    // Once the registered one is gone the search finds the board again.
    scene.Destroy(&other->GetSceneObject(), DestroyMode::IMMEDIATE);
    Tap({500, 700});
    EXPECT_EQ(board->log.size(), 2u);
    // A button is a component but no WorldPointerTarget, and that is refused with an exception at
    // registration.
    EXPECT_THROW(events->SetWorldPointerTarget(button), ProgrammingError);
}

TEST_F(EventSystemTest, TheBoardTurnsAScreenPointIntoAPointOnItsPlane)
{
    auto* cameraObject = scene.CreateObject("Camera");
    cameraObject->GetTransform().SetPosition({2, 10, 3});
    cameraObject->GetTransform().SetEulerAngles({90, 0, 0}); // straight down
    auto* camera = cameraObject->AddComponent<Camera>();
    glm::vec3 hit;
    // The point is the centre of the 1000 by 800 screen, so the ray runs straight down from
    // (2,10,3) and meets height 0 at (2,0,3). ASSERT stops the test on a miss, before hit is read
    // without a value.
    ASSERT_TRUE(WorldPointerTarget::ScreenToHorizontalPlane(*camera, {500, 400}, 0.0f, hit));
    EXPECT_NEAR(hit.x, 2.0f, 1e-3f);
    EXPECT_NEAR(hit.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.z, 3.0f, 1e-3f);
    // Looking at the horizon the ray misses a plane above the camera.
    EXPECT_FALSE(WorldPointerTarget::ScreenToHorizontalPlane(*camera, {500, 400}, 20.0f, hit));
}
