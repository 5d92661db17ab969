/*
 * Rebuilds a list's item slots on request and has the item layout fill them. RefreshForIndex sets
 * the content's size and position and then the items, RefreshInline rebuilds the same number of
 * items without setting size or position, and Update lets the layout consider further items. The
 * first RefreshForIndex creates the slots; until then RefreshInline and Update leave the items
 * alone.
 */
#include "framework/ui/DynamicScroll.h"

#include "engine/Error.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ItemInstantiator.h"

namespace Quillon::UI::Core {

void DynamicScroll::Awake() { ListenForDrags(); }

// The scroll view may be handed over after creation (or swapped), so the subscription follows it.
void DynamicScroll::ListenForDrags()
{
    Engine::UI::ScrollRect* view = scrollView.Get();
    if (view == listenedView_.Get()) return;
    if (auto* old = listenedView_.Get()) old->onBeginDrag.RemoveListener(dragListener_);
    listenedView_ = view;
    if (!view) return;
    // The listener holds a Ref instead of a bare this, so a drag that arrives after the component
    // is gone finds null and does nothing.
    Engine::Ref<DynamicScroll> self(this);
    dragListener_ = view->onBeginDrag.AddListener([self] {
        if (DynamicScroll* scroll = self.Get()) scroll->DragBegan();
    });
}

void DynamicScroll::OnDestroy()
{
    if (auto* view = listenedView_.Get()) view->onBeginDrag.RemoveListener(dragListener_);
}

const ItemSlots& DynamicScroll::Items() const
{
    static const ItemSlots none;
    return items ? *items : none;
}

void DynamicScroll::Require() const
{
    if (!content) Engine::Fail("DynamicScroll has no content: ", GetSceneObject().Name());
    if (!itemLayout) Engine::Fail("DynamicScroll has no item layout: ", GetSceneObject().Name());
    if (!instantiator) Engine::Fail("DynamicScroll has no instantiator: ", GetSceneObject().Name());
}

void DynamicScroll::RefreshForIndex(int index, int itemCount)
{
    // Runs before any change, so a missing reference fails while the old items are still in place.
    Require();
    ListenForDrags();
    ManageAutoMovement(false);
    ResetState(itemCount);
    itemLayout->UpdateContentSize(*content, itemCount);
    itemLayout->SetPositionForCurrentIndex(*content, index);
    itemLayout->InstantiateAndActivate(*content, *items, *instantiator, visibilityMargin);
}

void DynamicScroll::RefreshInline()
{
    if (!items) return;
    Require();
    ResetState(int(items->size()));
    itemLayout->InstantiateAndActivate(*content, *items, *instantiator, visibilityMargin);
}

void DynamicScroll::ResetState(int itemCount)
{
    // Removed at the end of the frame: the old items stay on screen until the new ones are there.
    for (Engine::SceneObject* child : content->GetSceneObject().Children())
        GetScene().Destroy(child, Engine::DestroyMode::SAFE);
    // Replaces the slots as a whole; a negative count such as -3 becomes 0 instead of wrapping to
    // a huge unsigned size.
    items.emplace(std::size_t(std::max(itemCount, 0)));
}

void DynamicScroll::ManageAutoMovement(bool enable)
{
    if (!manageAutoMovement) return;
    Engine::UI::ScrollRect* view = scrollView.Get();
    if (!view) return;
    // Saved once, before the first override; saving on each call would make a second disable store
    // UNRESTRICTED as the original.
    if (!originalMovementValues) originalMovementValues = OriginalMovementValues{view->movementType, view->inertia};
    if (enable) {
        view->movementType = originalMovementValues->movementType;
        view->inertia = originalMovementValues->inertia;
    } else {
        view->movementType = Engine::UI::MovementType::UNRESTRICTED;
        view->inertia = false;
        view->StopMovement();
    }
}

void DynamicScroll::Update(float)
{
    ListenForDrags();
    // Missing pieces are passed over quietly here, while the refresh methods fail on them through
    // Require.
    if (!items || !content || !itemLayout || !instantiator) return;
    itemLayout->ConsiderInstantiatingAndActivating(*content, *items, *instantiator, visibilityMargin,
                                                   movementThreshold);
}

} // namespace Quillon::UI::Core
