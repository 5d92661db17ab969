/*
 * The tests place horizontal lists of items in a 600-wide viewport and check which items are
 * active, where the content sits and when items are made. One fixture wires viewport, content,
 * scroll view, layout, instantiator and DynamicScroll together, for a plain row and for grouped
 * items. A test sets the layout's numbers first and then calls RefreshForIndex, which sizes and
 * places the content from them. After that it moves the content by hand and lets a frame or a
 * direct layout pass react. The visible window starts at minus the content's x, so the expected
 * items can be worked out by hand.
 */
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/DynamicScroll.h"
#include "framework/ui/HorizontalGroupItemLayout.h"
#include "framework/ui/HorizontalItemLayout.h"
#include "framework/ui/ItemInstantiator.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::UI;
using namespace Quillon::UI::Core;

namespace {

class CountingInstantiator : public ItemInstantiator {
public:
    // Indices in the order they were asked for, which tells a newly made item from one that was
    // merely switched back on.
    std::vector<int> made;
    SceneObject* Instantiate(int index) override
    {
        made.push_back(index);
        auto* item = GetScene().CreateObject("item" + std::to_string(index), parent.Get());
        auto& rect = RectTransform::Of(*item);
        // Anchored at the left middle of the content, an item's x counts from the content's left
        // edge, whatever the content's width.
        rect.anchorMin = rect.anchorMax = {0.0f, 0.5f};
        return item;
    }
};

} // namespace

// A 600-wide viewport with a scroll view, a content anchored at its left edge and a layout on the viewport.
template <typename Layout> class ScrollFixture : public ::testing::Test {
protected:
    ScrollFixture()
    {
        viewportObject = scene.CreateObject("Viewport");
        RectTransform::Of(*viewportObject).sizeDelta = {600, 300};
        auto* contentObject = scene.CreateObject("Content", viewportObject);
        content = &RectTransform::Of(*contentObject);
        // With anchor and pivot both on the left edge, anchored x is the distance between the left
        // edges of viewport and content: x = -200 shows content from 200 to 800.
        content->anchorMin = content->anchorMax = {0.0f, 0.5f};
        content->pivot = {0.0f, 0.5f};
        content->sizeDelta = {0, 300};
        view = viewportObject->AddComponent<ScrollRect>();
        view->content = content;
        // Elastic movement with inertia is the state the movement test expects to get back when a
        // drag begins.
        view->movementType = MovementType::ELASTIC;
        view->inertia = true;
        layout = viewportObject->AddComponent<Layout>();
        instantiator = viewportObject->AddComponent<CountingInstantiator>();
        instantiator->parent = contentObject;
        scroll = viewportObject->AddComponent<DynamicScroll>();
        scroll->scrollView = view;
        scroll->content = content;
        scroll->itemLayout = layout;
        scroll->instantiator = instantiator;
    }
    // Gives the indices in ascending order. A slot stays empty until its item is made, so the
    // pointer is tested before the active flag.
    std::vector<int> ActiveItems() const
    {
        std::vector<int> active;
        const auto& items = scroll->Items();
        for (int i = 0; i < int(items.size()); ++i)
            if (items[i] && items[i]->ActiveSelf()) active.push_back(i);
        return active;
    }

    Scene scene;
    SceneObject* viewportObject = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* view = nullptr;
    Layout* layout = nullptr;
    CountingInstantiator* instantiator = nullptr;
    DynamicScroll* scroll = nullptr;
};

using HorizontalScrollTest = ScrollFixture<HorizontalItemLayout>;
using GroupScrollTest = ScrollFixture<HorizontalGroupItemLayout>;

TEST_F(HorizontalScrollTest, CentringAnItemShowsEverythingThatTouchesTheWindow)
{
    // Item i is centred at 100 + 200 * i and is 200 wide, so item 2 spans 400..600. Five items
    // need 100 + 4 * 200 + 100 = 1000.
    layout->margin = 100;
    layout->spacing = 200;
    scroll->RefreshForIndex(2, 5);
    EXPECT_FLOAT_EQ(content->Width(), 1000.0f);
    // Item 2's centre, 500, goes to the viewport's middle, 300: 300 - 500 = -200.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -200.0f);
    // Items 0 and 4 only touch the window 200..800 at its edges: the comparisons include them.
    EXPECT_EQ(ActiveItems(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(scroll->Items()[3]->GetComponent<RectTransform>()->AnchoredPosition(), glm::vec2(700, 0));

    // A window of 201..801 leaves item 0 (0..200) out; a margin of 1 takes it back in.
    content->SetAnchoredX(-201);
    // The pass is called directly so that its last argument, the extra margin, can be varied. It
    // fills the slots, while Items() hands them out read-only, hence the cast.
    layout->InstantiateAndActivate(*content, const_cast<ItemSlots&>(scroll->Items()), *instantiator, 0.0f);
    EXPECT_EQ(ActiveItems(), (std::vector<int>{1, 2, 3, 4}));
    layout->InstantiateAndActivate(*content, const_cast<ItemSlots&>(scroll->Items()), *instantiator, 1.0f);
    EXPECT_EQ(ActiveItems(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(HorizontalScrollTest, ItemsAreMadeLazilyAndOnlySwitchedOffWhenTheyLeave)
{
    layout->margin = 100;
    layout->spacing = 200;
    scroll->movementThreshold = 10;
    scroll->RefreshForIndex(0, 20);
    // Item 0's centre, 100, moves to 300, even though this leaves a gap on the left. The window is
    // then -200..400, and item 2 (400..600) touches its edge.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 200.0f);
    EXPECT_EQ(ActiveItems(), (std::vector<int>{0, 1, 2}));

    // Exactly the threshold: no pass; a little more: a pass.
    content->SetAnchoredX(190);
    scene.Update(0.016f);
    // latestScrollX holds minus the content's x at the last pass. Going from 200 to 190 is a move
    // of 10, which does not exceed the threshold, so the old value stays.
    EXPECT_FLOAT_EQ(layout->latestScrollX, -200.0f);
    content->SetAnchoredX(-1100);
    scene.Update(0.016f);
    EXPECT_FLOAT_EQ(layout->latestScrollX, 1100.0f);
    // The window is 1100..1700, from item 5 (1000..1200) to item 8 (1600..1800). Items 3 and 4 are
    // jumped over and never made.
    EXPECT_EQ(ActiveItems(), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(instantiator->made, (std::vector<int>{0, 1, 2, 5, 6, 7, 8}));
    ASSERT_TRUE(scroll->Items()[1]);
    EXPECT_FALSE(scroll->Items()[1]->ActiveSelf());

    content->SetAnchoredX(200);
    scene.Update(0.016f);
    EXPECT_EQ(ActiveItems(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(instantiator->made.size(), 7u) << "old items are switched back on, not made again";
}

TEST_F(HorizontalScrollTest, RefreshingReplacesTheItemsAtTheEndOfTheFrame)
{
    // Before a first RefreshForIndex an inline refresh builds nothing and asks for no items.
    scroll->RefreshInline();
    EXPECT_FALSE(scroll->IsBuilt());
    EXPECT_TRUE(instantiator->made.empty());

    layout->margin = 100;
    layout->spacing = 200;
    scroll->RefreshForIndex(2, 5);
    scene.Update(0.016f);
    content->SetAnchoredX(-150);
    // An inline refresh keeps the content's position and the item count. It makes four new items
    // beside the five old ones, hence nine children until the frame has ended.
    scroll->RefreshInline();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -150.0f);
    EXPECT_FLOAT_EQ(content->Width(), 1000.0f);
    // The window is now 150..750: item 4 (800..1000) is not made.
    EXPECT_EQ(content->GetSceneObject().ChildCount(), 9u) << "the old ones stay until the frame ends";
    scene.Update(0.016f);
    EXPECT_EQ(content->GetSceneObject().ChildCount(), 4u);
    EXPECT_EQ(ActiveItems(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(HorizontalScrollTest, MovementStaysOffAfterARefreshUntilThePlayerDrags)
{
    layout->margin = 100;
    layout->spacing = 200;
    scroll->RefreshForIndex(0, 3);
    // A refresh turns off limits and inertia, so the scroll view cannot drag the content away from
    // where the list has just put it.
    EXPECT_EQ(view->movementType, MovementType::UNRESTRICTED);
    EXPECT_FALSE(view->inertia);
    // Beyond the elastic limits, and yet nothing pulls it back.
    content->SetAnchoredX(400);
    // Thirty frames are about half a second, enough for an elastic pull to show.
    for (int i = 0; i < 30; ++i) scene.Update(0.016f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 400.0f);

    view->OnBeginDrag(PointerEventData{});
    EXPECT_EQ(view->movementType, MovementType::ELASTIC);
    EXPECT_TRUE(view->inertia);
    view->OnEndDrag(PointerEventData{});

    // A starting transition switches movement off again, just as a refresh does.
    scroll->TransitionStarting();
    EXPECT_EQ(view->movementType, MovementType::UNRESTRICTED);
    // A list that does not manage movement leaves the scroll view alone.
    scroll->DragBegan();
    scroll->manageAutoMovement = false;
    scroll->TransitionStarting();
    EXPECT_EQ(view->movementType, MovementType::ELASTIC);
}

TEST_F(GroupScrollTest, GroupsFillRowByRowAndCentreOnTheirGroup)
{
    layout->groupRows = 2;
    layout->groupCols = 3;
    layout->itemSpacingX = 100;
    layout->itemSpacingY = 80;
    layout->groupSpacingX = 600;
    // A group holds 2 * 3 = 6 items, so 13 items fill two groups and start a third. Item 7 is
    // number 1 of its group: row 0, column 1. Item 10 is number 4: row 4 / 3 = 1, column 4 % 3 =
    // 1.
    EXPECT_EQ(layout->GroupCount(13), 3);
    EXPECT_EQ(layout->GroupIndexForItem(7), 1);
    EXPECT_EQ(layout->RowIndexWithinGroup(7), 0);
    EXPECT_EQ(layout->ColIndexWithinGroup(7), 1);
    EXPECT_EQ(layout->RowIndexWithinGroup(10), 1);
    EXPECT_EQ(layout->ColIndexWithinGroup(10), 1);

    scroll->RefreshForIndex(7, 13);
    // The test did not set the margin; the refresh did. Group g is then centred at 300 + 600 * g.
    EXPECT_FLOAT_EQ(layout->margin, 300.0f);
    EXPECT_FLOAT_EQ(content->Width(), 300 + 2 * 600 + 300);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 300 - (300 + 600));
    // Item 7: group 1's centre is at 900; column 1 is the middle column; row 0 is the upper row.
    EXPECT_EQ(layout->ItemCenter(7), glm::vec2(900, 40));
    // Columns lie 100 apart around the group's centre and rows 80 apart, so the two rows are at
    // +40 and -40. Item 11 is number 5 of its group: last column, lower row.
    EXPECT_EQ(layout->ItemCenter(6), glm::vec2(800, 40));
    EXPECT_EQ(layout->ItemCenter(11), glm::vec2(1000, -40));
    // The window 600..1200 holds group 1 whole, and the touching edge items of no other group.
    EXPECT_EQ(ActiveItems(), (std::vector<int>{6, 7, 8, 9, 10, 11}));
}
