/*
 * Decides which list items exist and are active at the current scroll position.
 * ConsiderInstantiatingAndActivating compares the content's position with the one stored by the
 * last pass; after a large enough move, InstantiateAndActivate tests every slot with IsVisible and
 * fills empty ones on demand.
 */
#include "framework/ui/ItemLayout.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ItemInstantiator.h"

#include <cmath>

namespace Quillon::UI::Core {

float ItemLayout::GetScrollX(const Engine::UI::RectTransform& content) { return -content.AnchoredPosition().x; }

float ItemLayout::GetScrollAreaWidth() const
{
    const auto* rect = GetComponent<Engine::UI::RectTransform>();
    if (!rect) Engine::Fail("ItemLayout needs a RectTransform: ", GetSceneObject().Name());
    return rect->Width();
}

bool ItemLayout::IsVisible(int index, float scrollValue, float visibilityMargin) const
{
    const float centre = ItemCenter(index).x;
    const float half = ItemHalfWidth();
    // With scroll value 300, width 400, half width 100 and no extra margin, centres from 200 to
    // 800 count as visible.
    return centre + half + visibilityMargin >= scrollValue &&
           centre - half - visibilityMargin <= scrollValue + GetScrollAreaWidth();
}

void ItemLayout::InstantiateAndActivate(Engine::UI::RectTransform& content, ItemSlots& items,
                                        ItemInstantiator& instantiator, float visibilityMargin)
{
    const float scroll = GetScrollValue(content);
    // Stored once per pass, not per frame, so a slow drag adds up until it crosses the threshold.
    latestScrollX = scroll;
    for (int i = 0; i < int(items.size()); ++i) {
        Engine::SceneObject* item = items[i].Get();
        if (IsVisible(i, scroll, visibilityMargin)) {
            // An item is placed only when it is created; coming back into view just reactivates
            // it.
            if (!item) {
                item = instantiator.Instantiate(i);
                if (!item) Engine::Fail("Item instantiator made nothing for index: ", i);
                items[i] = item;
                Engine::UI::RectTransform::Of(*item).SetAnchoredPosition(ItemCenter(i));
            }
            item->SetActive(true);
        } else if (item) {
            item->SetActive(false);
        }
    }
}

void ItemLayout::ConsiderInstantiatingAndActivating(Engine::UI::RectTransform& content, ItemSlots& items,
                                                    ItemInstantiator& instantiator, float visibilityMargin,
                                                    float movementThreshold)
{
    if (std::fabs(GetScrollValue(content) - GetLatestScrollValue()) > movementThreshold)
        InstantiateAndActivate(content, items, instantiator, visibilityMargin);
}

} // namespace Quillon::UI::Core
