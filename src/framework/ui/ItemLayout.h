#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class RectTransform;
}

namespace Quillon::UI::Core {

class ItemInstantiator;

using ItemSlots = std::vector<Engine::Ref<Engine::SceneObject>>;

// The geometry of a horizontally scrolling list. Lives on the viewport: its own rectangle's width is the scroll
// area. Item centres are in content units, x from the content's left edge; the scroll value is the negated
// anchored x of the content. An item counts as visible when its extent (half the item spacing either side of
// its centre), widened by the margin, touches the visible window [V, V + width]; the edges count.
class ItemLayout : public Engine::Component {
public:
    virtual void UpdateContentSize(Engine::UI::RectTransform& content, int itemCount) = 0;
    virtual void SetPositionForCurrentIndex(Engine::UI::RectTransform& content, int index) = 0;
    // Creates what has come into view, activates what is visible, deactivates what is not (never destroys).
    virtual void InstantiateAndActivate(Engine::UI::RectTransform& content, ItemSlots& items,
                                        ItemInstantiator& instantiator, float visibilityMargin);
    virtual float GetScrollValue(const Engine::UI::RectTransform& content) const { return GetScrollX(content); }
    virtual float GetLatestScrollValue() const { return latestScrollX; }

    // A pass only when the content moved by more than the threshold since the last one.
    void ConsiderInstantiatingAndActivating(Engine::UI::RectTransform& content, ItemSlots& items,
                                            ItemInstantiator& instantiator, float visibilityMargin,
                                            float movementThreshold);
    static float GetScrollX(const Engine::UI::RectTransform& content);
    float GetScrollAreaWidth() const;

    virtual glm::vec2 ItemCenter(int index) const = 0;
    // Half an item's extent along the scroll.
    virtual float ItemHalfWidth() const = 0;
    bool IsVisible(int index, float scrollValue, float visibilityMargin) const;

    // Scroll value at the last visibility pass.
    float latestScrollX = 0.0f;
};

} // namespace Quillon::UI::Core
