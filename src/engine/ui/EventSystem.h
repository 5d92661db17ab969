#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandler.h"

#include <glm/glm.hpp>

#include <map>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

class Button;
class Graphic;
class WorldPointerTarget;

// Routes input: at the start of every frame it empties its input queue, records the keys that went down in this
// frame, and sends each pointer event to the topmost raycast target of the interface, or, when no interface
// element is under a pointer that goes down, to the world pointer target. One per scene; the latest one awake is
// Current().
class EventSystem : public Component {
public:
    // Pointer travel in screen pixels before a press becomes a drag.
    float dragThreshold = 10.0f;

    static EventSystem* Current();

    // Where events come from; the main queue unless set (tests may give their own).
    void SetSource(InputQueue* source) { source_ = source; }

    // Delivers one event at once (the frame-start pass calls this for every queued event).
    void Deliver(const InputEvent& event);
    // Empties the source queue and delivers its events; clears the keys of the previous frame first.
    void ProcessQueue();

    // Whether the key went down in this frame (with ctrl held, when asked).
    bool KeyDown(KeyCode key) const;
    bool KeyDownWithCtrl(KeyCode key) const;
    // Same questions of the current event system; false without one.
    static bool GetKeyDown(KeyCode key);
    // Every key that went down in this frame, with its modifiers, in arrival order.
    const std::vector<KeyInput>& KeysThisFrame() const { return keysThisFrame_; }

    // The world pointer target: the registered one if set and alive, else the first active and enabled component
    // of the scene that implements WorldPointerTarget.
    void SetWorldPointerTarget(Component* target);
    WorldPointerTarget* FindWorldPointerTarget() const;

    // The topmost raycast target under the screen point over all active canvases, or null.
    Graphic* RaycastTopmost(const glm::vec2& screenPoint) const;
    // Whether an interface element lies under the point.
    bool IsPointerOverInterface(const glm::vec2& screenPoint) const { return RaycastTopmost(screenPoint) != nullptr; }
    // The object last pressed in the interface (it shows its selected colours); null after a press elsewhere.
    SceneObject* Selected() const { return selected_.Get(); }

    // Keyboard focus. Tab (shift+Tab backwards) steps through the buttons under the focus scope that a tap could
    // press now, in reading order (rows from the top, then left to right); Return or Space clicks the focused
    // one exactly as a tap would. The keys that focus takes do not reach KeysThisFrame. A pointer press, or a new
    // scope, ends the focus. The focused button shows its selected colours and a ring around it.
    glm::vec4 focusRingColor{1.0f, 1.0f, 1.0f, 0.95f};
    // In canvas units: the ring's width and its distance outside the button.
    float focusRingThickness = 6.0f;
    float focusRingOutset = 8.0f;
    void SetFocusScope(SceneObject* scope);
    Button* Focused() const;
    // Moves the focus by step buttons (wrapping around); focuses the first (or last) when none is focused.
    void MoveFocus(int step);
    void ClearFocus();
    // The buttons Tab steps through now, in order.
    std::vector<Button*> FocusableButtons() const;
    bool CanFocus(const Button& button) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct PointerState {
        bool world = false;
        Ref<SceneObject> pressObject;
        Ref<SceneObject> dragObject;
        Ref<Component> worldTarget;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
        bool dragging = false;
        bool clickEligible = false;
    };

    void PointerDown(const PointerInput& input);
    void PointerMove(const PointerInput& input);
    void PointerUp(const PointerInput& input);
    void Scroll(const ScrollInput& input);
    void UpdateHover(int pointerId, const glm::vec2& position, const PointerEventData& data);
    WorldPointerTarget* WorldTargetOf(const PointerState& state) const;
    bool TakeFocusKey(const KeyInput& key);
    void Focus(Button* button);

    InputQueue* source_ = &InputQueue::Main();
    std::vector<KeyInput> keysThisFrame_;
    std::map<int, PointerState> pointers_;
    std::map<int, Ref<SceneObject>> hovered_;
    Ref<SceneObject> selected_;
    Ref<Component> worldTarget_;
    Ref<SceneObject> focusScope_;
    Ref<Component> focused_;
    Ref<SceneObject> focusRing_;
};

// The object at or above `start` whose components take presses (or drags), or null.
SceneObject* FindPressHandlerObject(SceneObject* start);
SceneObject* FindDragHandlerObject(SceneObject* start);

} // namespace Engine::UI
