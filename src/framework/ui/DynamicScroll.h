#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/ItemLayout.h"

#include <optional>

namespace Quillon::UI::Core {

class ItemInstantiator;

// A horizontally scrolling list that creates its items only when they come near the visible area and switches
// them off (not destroys them) when they leave it. While it places the content itself it can switch the scroll
// view's own movement off, until the player's next drag.
class DynamicScroll : public Engine::Component {
public:
    struct OriginalMovementValues {
        Engine::UI::MovementType movementType;
        bool inertia;
    };

    Engine::Ref<Engine::UI::ScrollRect> scrollView;
    Engine::Ref<Engine::UI::RectTransform> content;
    Engine::Ref<ItemLayout> itemLayout;
    Engine::Ref<ItemInstantiator> instantiator;
    bool manageAutoMovement = true;
    float visibilityMargin = 0.0f;
    float movementThreshold = 10.0f;

    // Rebuilds the list for itemCount items with item index in the middle.
    void RefreshForIndex(int index, int itemCount);
    // Recreates the items in place (same scroll position and size); nothing before the first refresh.
    void RefreshInline();
    // Called when a menu transition into or out of the list starts.
    void TransitionStarting()
    {
        ListenForDrags();
        ManageAutoMovement(false);
    }
    // The player started dragging: the scroll view's own movement comes back.
    void DragBegan() { ManageAutoMovement(true); }

    bool IsBuilt() const { return items.has_value(); }
    const ItemSlots& Items() const;

protected:
    void Awake() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    void ManageAutoMovement(bool enable);
    void ResetState(int itemCount);
    void Require() const;
    void ListenForDrags();

    std::optional<ItemSlots> items;
    std::optional<OriginalMovementValues> originalMovementValues;
    Engine::Ref<Engine::UI::ScrollRect> listenedView_;
    int dragListener_ = 0;
};

} // namespace Quillon::UI::Core
