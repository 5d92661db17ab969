#pragma once
#include <glm/glm.hpp>

namespace Engine::UI {

// What a handler learns about a pointer. Positions in screen pixels, top-left origin.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    // Movement since the previous event of this pointer.
    glm::vec2 delta{0.0f};
    bool dragging = false;
    // For a scroll: the wheel's turn (see ScrollInput).
    glm::vec2 scrollDelta{0.0f};
};

// Implemented by components that take pointer events from the event system (next to deriving from Component).
// The event system hits the topmost raycast target under the pointer, then walks up from its object: the first
// object with a component that takes presses gets down, up and click; the first with one that takes drags gets
// the drag. A drag that starts on another object than the pressed one cancels the click.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual bool TakesPresses() const { return false; }
    virtual bool TakesDrags() const { return false; }

    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // A press and a release on the same object, without a drag taken elsewhere in between.
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    // The wheel turned over the handler's object or one of its descendants; drag handlers get it.
    virtual void OnScroll(const PointerEventData&) {}
};

} // namespace Engine::UI
