/*
 * Turns queued input into calls on interface handlers, or on a world target when no interface
 * element is hit. The queue is drained at the start of a frame and its events are delivered in
 * order. A press chooses its targets once, by a raycast through the drawn graphics, and stores
 * them per pointer, so later moves and the release go to the same objects wherever the pointer is
 * by then. Keys are offered to the keyboard focus first, and those it leaves are kept for queries
 * until the next drain. Handlers may change the scene while they run, so targets are held through
 * Ref and looked up again.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Error.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/WorldPointerTarget.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace Engine::UI {

namespace {

std::vector<EventSystem*>& AllEventSystems()
{
    static std::vector<EventSystem*> all;
    return all;
}

// The one test behind both finding a handler object and calling its handlers, so the two agree on
// what counts: an active, enabled component that accepts this kind of input.
bool TakesAny(const Component* component, bool presses)
{
    if (!component->IsActiveAndEnabled()) return false;
    const auto* handler = dynamic_cast<const PointerHandler*>(component);
    return handler && (presses ? handler->TakesPresses() : handler->TakesDrags());
}

// Climbs from the element hit towards the root and stops at the first object that accepts. Presses
// and drags are searched separately and can end at different objects: on a button inside a
// scrolling list, the press stops at the button and the drag goes on up to the list.
SceneObject* FindHandlerObject(SceneObject* start, bool presses)
{
    for (SceneObject* o = start; o; o = o->Parent())
        for (const Component* c : o->AllComponents())
            if (TakesAny(c, presses)) return o;
    return nullptr;
}

// Calls f on every handler of the object; handlers that a previous call destroyed or disabled are skipped.
template <typename F> void ForEachHandler(SceneObject* object, bool presses, F f)
{
    if (!object) return;
    // The handlers are gathered before the first call, because a call may add or remove components
    // and disturb a walk over the live list.
    std::vector<Ref<Component>> handlers;
    for (Component* c : object->AllComponents())
        if (TakesAny(c, presses)) handlers.emplace_back(c);
    for (const auto& ref : handlers)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) f(*dynamic_cast<PointerHandler*>(c));
}

// Depth first, an object's own components before its children, and the first match ends the
// search. An inactive object hides its whole subtree, while a disabled component is merely passed
// over. The owner is handed back as the component that implements the target.
WorldPointerTarget* SearchWorldTarget(const SceneObject& object, Component*& owner)
{
    if (!object.ActiveSelf() || object.IsDestroyed()) return nullptr;
    for (Component* c : object.AllComponents()) {
        if (!c->IsEnabled()) continue;
        if (auto* target = dynamic_cast<WorldPointerTarget*>(c)) {
            owner = c;
            return target;
        }
    }
    for (const SceneObject* child : object.Children())
        if (WorldPointerTarget* target = SearchWorldTarget(*child, owner)) return target;
    return nullptr;
}

} // namespace

SceneObject* FindPressHandlerObject(SceneObject* start) { return FindHandlerObject(start, true); }
SceneObject* FindDragHandlerObject(SceneObject* start) { return FindHandlerObject(start, false); }

EventSystem* EventSystem::Current()
{
    auto& all = AllEventSystems();
    // The system that woke last is current; when it is destroyed, the one before it takes over
    // again.
    return all.empty() ? nullptr : all.back();
}

void EventSystem::Awake()
{
    AllEventSystems().push_back(this);
    // The scene keeps this handler and OnDestroy does not take it back, so it holds a Ref instead
    // of a bare this: after destruction the Ref yields null and the call does nothing.
    Ref<EventSystem> self(this);
    GetScene().AddFrameStartHandler([self](float) {
        if (EventSystem* events = self.Get(); events && events->IsActiveAndEnabled()) events->ProcessQueue();
    });
}

void EventSystem::OnDestroy() { std::erase(AllEventSystems(), this); }

void EventSystem::ProcessQueue()
{
    // Cleared before delivery, so a key press answers queries from this drain until the next one,
    // and no longer.
    keysThisFrame_.clear();
    for (const InputEvent& event : source_->TakeAll()) Deliver(event);
}

void EventSystem::Deliver(const InputEvent& event)
{
    std::visit(
        [this](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, KeyInput>) {
                if (!TakeFocusKey(e)) keysThisFrame_.push_back(e);
            } else if constexpr (std::is_same_v<E, ControllerInput>) {
                // Controller buttons become key presses here and then take the same path as the
                // keyboard, focus included.
                const KeyInput key = KeyForControllerButton(e.button);
                if (!TakeFocusKey(key)) keysThisFrame_.push_back(key);
            } else if constexpr (std::is_same_v<E, ScrollInput>) {
                Scroll(e);
            } else {
                switch (e.phase) {
                case PointerPhase::DOWN: PointerDown(e); break;
                case PointerPhase::MOVE: PointerMove(e); break;
                case PointerPhase::UP: PointerUp(e); break;
                }
            }
        },
        event);
}

void EventSystem::Scroll(const ScrollInput& input)
{
    // The wheel goes to what a drag would move there: the nearest drag handler at or above the element hit.
    Graphic* hit = RaycastTopmost(input.screenPosition);
    if (!hit) return;
    PointerEventData data;
    data.position = data.pressPosition = input.screenPosition;
    data.scrollDelta = input.delta;
    ForEachHandler(FindDragHandlerObject(&hit->GetSceneObject()), false, [&](PointerHandler& h) { h.OnScroll(data); });
}

// Modifiers are ignored, so this is also true for a press with Ctrl held. A key that the focus
// took was never recorded and reads as not pressed.
bool EventSystem::KeyDown(KeyCode key) const
{
    return std::any_of(keysThisFrame_.begin(), keysThisFrame_.end(), [key](const KeyInput& k) { return k.key == key; });
}

bool EventSystem::KeyDownWithCtrl(KeyCode key) const
{
    return std::any_of(keysThisFrame_.begin(), keysThisFrame_.end(),
                       [key](const KeyInput& k) { return k.key == key && k.ctrl; });
}

bool EventSystem::GetKeyDown(KeyCode key)
{
    const EventSystem* events = Current();
    return events && events->KeyDown(key);
}

void EventSystem::SetWorldPointerTarget(Component* target)
{
    // The parameter is a plain component so that it can be held by Ref, which leaves the check for
    // the right interface to run time. Null is allowed and brings back the search of the scene.
    if (target && !dynamic_cast<WorldPointerTarget*>(target))
        Fail("Component is not a WorldPointerTarget: ", target->GetSceneObject().Name());
    worldTarget_ = target;
}

WorldPointerTarget* EventSystem::FindWorldPointerTarget() const
{
    // A registered target wins while it is active and enabled; otherwise the scene is searched
    // anew, which happens on each press that misses the interface.
    if (Component* registered = worldTarget_.Get(); registered && registered->IsActiveAndEnabled())
        return dynamic_cast<WorldPointerTarget*>(registered);
    Component* owner = nullptr;
    for (const SceneObject* root : GetScene().Roots())
        if (WorldPointerTarget* target = SearchWorldTarget(*root, owner)) return target;
    return nullptr;
}

// Asked again for each move and release, so a target that was destroyed or disabled in the middle
// of a gesture gets no further calls.
WorldPointerTarget* EventSystem::WorldTargetOf(const PointerState& state) const
{
    Component* c = state.worldTarget.Get();
    return c && c->IsActiveAndEnabled() ? dynamic_cast<WorldPointerTarget*>(c) : nullptr;
}

Graphic* EventSystem::RaycastTopmost(const glm::vec2& screenPoint) const
{
    const std::vector<UiDrawable> drawables = Canvas::CollectAll(GetScene());
    // The list is in drawing order, so reading it backwards meets the topmost graphic first.
    // Graphics that take no pointer let the search go on to what lies beneath them.
    for (auto it = drawables.rbegin(); it != drawables.rend(); ++it) {
        const Graphic* graphic = it->graphic;
        if (!graphic->TakesPointer()) continue;
        if (graphic->GetRectTransform().ContainsScreenPoint(screenPoint)) return const_cast<Graphic*>(graphic);
    }
    return nullptr;
}

void EventSystem::UpdateHover(int pointerId, const glm::vec2& position, const PointerEventData& data)
{
    Graphic* hit = RaycastTopmost(position);
    SceneObject* now = hit ? FindPressHandlerObject(&hit->GetSceneObject()) : nullptr;
    SceneObject* before = hovered_[pointerId].Get();
    // Handler objects are compared, not graphics, so moving from a button's label to its icon
    // causes neither an exit nor an enter.
    if (now == before) return;
    ForEachHandler(before, true, [&](PointerHandler& h) { h.OnPointerExit(data); });
    hovered_[pointerId] = now;
    ForEachHandler(now, true, [&](PointerHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::PointerDown(const PointerInput& input)
{
    // The pointer is back in use: the keyboard's focus goes.
    ClearFocus();
    // A pointer that never reported its release ends here first.
    if (pointers_.count(input.pointerId)) PointerUp(PointerInput{PointerPhase::UP, input.pointerId,
                                                                 pointers_[input.pointerId].lastPosition});
    PointerState state;
    state.pressPosition = state.lastPosition = input.screenPosition;
    PointerEventData data{input.pointerId, input.screenPosition, input.screenPosition, glm::vec2(0.0f), false};

    if (Graphic* hit = RaycastTopmost(input.screenPosition)) {
        SceneObject* hitObject = &hit->GetSceneObject();
        SceneObject* press = FindPressHandlerObject(hitObject);
        state.pressObject = press;
        state.dragObject = FindDragHandlerObject(hitObject);
        // A hit on an element without a press handler is still tracked, for its drag, but can
        // never become a click.
        state.clickEligible = press != nullptr;
        selected_ = press;
        // Stored before any handler runs, so that input delivered from inside a handler already
        // finds this pointer pressed.
        pointers_[input.pointerId] = state;
        UpdateHover(input.pointerId, input.screenPosition, data);
        ForEachHandler(press, true, [&](PointerHandler& h) { h.OnPointerDown(data); });
        // Ends here even when nothing accepts the press: an interface element that takes the
        // pointer shields the world behind it.
        return;
    }

    selected_.Reset();
    // The whole gesture now belongs to the world: moves and the release go there even if the
    // pointer passes over the interface. This holds without a target too, in which case they are
    // dropped.
    state.world = true;
    WorldPointerTarget* target = FindWorldPointerTarget();
    state.worldTarget = dynamic_cast<Component*>(target);
    pointers_[input.pointerId] = state;
    if (target) target->OnWorldPointerDown(data);
}

void EventSystem::PointerMove(const PointerInput& input)
{
    auto found = pointers_.find(input.pointerId);
    // A pointer that is not pressed only hovers. Between press and release the hover is left as it
    // was.
    if (found == pointers_.end()) {
        PointerEventData data{input.pointerId, input.screenPosition, input.screenPosition, glm::vec2(0.0f), false};
        UpdateHover(input.pointerId, input.screenPosition, data);
        return;
    }
    PointerState& state = found->second;
    // The delta needs the previous position, so lastPosition may be overwritten only after this.
    PointerEventData data{input.pointerId, input.screenPosition, state.pressPosition,
                          input.screenPosition - state.lastPosition, state.dragging};
    state.lastPosition = input.screenPosition;

    if (state.world) {
        if (WorldPointerTarget* target = WorldTargetOf(state)) target->OnWorldPointerMove(data);
        return;
    }

    SceneObject* dragObject = state.dragObject.Get();
    // The distance is measured from the press, not from the last move, so slow movement adds up.
    // With a threshold of 10, a press at (100, 100) moved to (106, 108) has gone exactly 10 and
    // starts the drag.
    if (!state.dragging && dragObject &&
        glm::length(input.screenPosition - state.pressPosition) >= dragThreshold) {
        state.dragging = true;
        data.dragging = true;
        // A drag taken by another object (the list behind a button) cancels the press.
        if (state.pressObject.Get() != dragObject) {
            SceneObject* press = state.pressObject.Get();
            // With the flag cleared, the release later skips its own OnPointerUp, so the pressed
            // object hears of the end of the press just once, here. If one object takes both press
            // and drag, the flag stays and a release over it still clicks, with dragging set in
            // the data.
            state.clickEligible = false;
            ForEachHandler(press, true, [&](PointerHandler& h) { h.OnPointerUp(data); });
        }
        ForEachHandler(dragObject, false, [&](PointerHandler& h) { h.OnBeginDrag(data); });
    }
    // The handlers above may have ended this pointer (a nested down); look it up again.
    found = pointers_.find(input.pointerId);
    if (found == pointers_.end()) return;
    // The move that starts a drag sends OnBeginDrag and then OnDrag, so its distance is not lost.
    if (found->second.dragging)
        ForEachHandler(found->second.dragObject.Get(), false, [&](PointerHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(const PointerInput& input)
{
    auto found = pointers_.find(input.pointerId);
    if (found == pointers_.end()) return;
    // Copied and erased before any handler runs: a handler may press the same pointer again, and
    // that new state must not be removed or mixed up with this one.
    const PointerState state = found->second;
    pointers_.erase(found);
    PointerEventData data{input.pointerId, input.screenPosition, state.pressPosition,
                          input.screenPosition - state.lastPosition, state.dragging};

    if (state.world) {
        if (WorldPointerTarget* target = WorldTargetOf(state)) target->OnWorldPointerUp(data);
        return;
    }

    SceneObject* press = state.pressObject.Get();
    if (state.clickEligible && press) {
        // OnPointerUp comes before the raycast, so the click is decided by the interface as that
        // handler left it. The press object is then read from its Ref again, since the handler may
        // have destroyed it. A click needs the release to resolve to the same handler object, not
        // to the same graphic.
        ForEachHandler(press, true, [&](PointerHandler& h) { h.OnPointerUp(data); });
        Graphic* hit = RaycastTopmost(input.screenPosition);
        SceneObject* release = hit ? FindPressHandlerObject(&hit->GetSceneObject()) : nullptr;
        press = state.pressObject.Get();
        if (press && release == press)
            ForEachHandler(press, true, [&](PointerHandler& h) { h.OnPointerClick(data); });
    }
    if (state.dragging)
        ForEachHandler(state.dragObject.Get(), false, [&](PointerHandler& h) { h.OnEndDrag(data); });
    // Touches leave with their release; the mouse stays where it is.
    if (input.pointerId != 0) {
        ForEachHandler(hovered_[input.pointerId].Get(), true, [&](PointerHandler& h) { h.OnPointerExit(data); });
        hovered_.erase(input.pointerId);
    }
}

void EventSystem::SetFocusScope(SceneObject* scope)
{
    // Setting the same scope again keeps the focus, so callers may repeat it freely; a real change
    // drops the focus, which belonged to the old scope.
    if (scope == focusScope_.Get()) return;
    ClearFocus();
    focusScope_ = scope;
}

Button* EventSystem::Focused() const { return dynamic_cast<Button*>(focused_.Get()); }

bool EventSystem::CanFocus(const Button& button) const
{
    SceneObject* scope = focusScope_.Get();
    if (!scope || !button.IsActiveAndEnabled() || !button.IsInteractable()) return false;
    bool inside = false;
    // Climbs from the button until it meets the scope; a button on the scope object itself counts
    // as inside.
    for (const SceneObject* o = &button.GetSceneObject(); o && !inside; o = o->Parent()) inside = o == scope;
    if (!inside) return false;
    auto* rect = button.GetSceneObject().GetComponent<RectTransform>();
    if (!rect) return false;
    // Only what a tap on its middle would press: not hidden, not scaled away, not under an overlay.
    const Rect screen = rect->ScreenRect();
    if (screen.Width() <= 0.0f || screen.Height() <= 0.0f) return false;
    // The hit is resolved to its press handler before comparing, so a label or icon lying over the
    // button's middle does not disqualify it.
    Graphic* hit = RaycastTopmost(screen.Center());
    return hit && FindPressHandlerObject(&hit->GetSceneObject()) == &button.GetSceneObject();
}

std::vector<Button*> EventSystem::FocusableButtons() const
{
    std::vector<Button*> buttons;
    SceneObject* scope = focusScope_.Get();
    if (!scope) return buttons;
    for (Button* b : scope->GetComponentsInChildren<Button>(false))
        if (CanFocus(*b)) buttons.push_back(b);
    struct Placed {
        Button* button;
        Rect rect;
    };
    std::vector<Placed> placed;
    // The rectangle is used without a null check because CanFocus has already turned away buttons
    // that have none.
    for (Button* b : buttons) placed.push_back({b, b->GetSceneObject().GetComponent<RectTransform>()->ScreenRect()});
    // Reading order: buttons whose middles lie within half a height of each other share a row.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        const float rowTolerance = 0.5f * std::min(a.rect.Height(), b.rect.Height());
        if (std::abs(a.rect.Center().y - b.rect.Center().y) > rowTolerance) return a.rect.Center().y < b.rect.Center().y;
        return a.rect.Center().x < b.rect.Center().x;
    });
    buttons.clear();
    for (const Placed& p : placed) buttons.push_back(p.button);
    return buttons;
}

void EventSystem::MoveFocus(int step)
{
    const std::vector<Button*> buttons = FocusableButtons();
    if (buttons.empty()) {
        ClearFocus();
        return;
    }
    const auto at = std::find(buttons.begin(), buttons.end(), Focused());
    const int n = int(buttons.size());
    // With no button focused, a forward step starts at the first and a backward step at the last.
    int index = at == buttons.end() ? (step >= 0 ? 0 : n - 1) : int(at - buttons.begin()) + step;
    // Wraps at both ends. C++ keeps the sign in a remainder, hence the added n: with 4 buttons, -1
    // stays -1, becomes 3 and ends as 3, while 4 becomes 0.
    index = ((index % n) + n) % n;
    Focus(buttons[std::size_t(index)]);
}

void EventSystem::ClearFocus() { Focus(nullptr); }

void EventSystem::Focus(Button* button)
{
    // The old ring goes at once rather than later, so two rings never show together when the focus
    // moves.
    if (SceneObject* ring = focusRing_.Get()) GetScene().Destroy(ring, DestroyMode::IMMEDIATE);
    focusRing_.Reset();
    // Drops the selection only if it is the focused button's own, and so must run before focused_
    // is replaced.
    if (Focused() && selected_.Get() == &Focused()->GetSceneObject()) selected_.Reset();
    focused_ = button;
    if (!button) return;
    selected_ = &button->GetSceneObject();
    // The ring: four thin bars just outside the button's rectangle, drawn over it, taking no pointer.
    SceneObject* ring = GetScene().CreateObject("FocusRing", &button->GetSceneObject());
    RectTransform& frame = RectTransform::Of(*ring);
    frame.Stretch();
    // The outset is wanted on both sides of each axis: an outset of 6 makes the frame 12 wider and
    // 12 taller than the button.
    frame.sizeDelta = glm::vec2(2.0f * focusRingOutset);
    struct Bar {
        glm::vec2 anchorMin, anchorMax, pivot, size;
    };
    const float t = focusRingThickness;
    // Top, bottom, left and right. Each bar stretches along its edge through its anchors, with a
    // size of 0 in that direction, and its pivot sits on the edge so that the thickness grows into
    // the frame.
    const Bar bars[] = {{{0, 1}, {1, 1}, {0.5f, 1}, {0, t}}, {{0, 0}, {1, 0}, {0.5f, 0}, {0, t}},
                        {{0, 0}, {0, 1}, {0, 0.5f}, {t, 0}}, {{1, 0}, {1, 1}, {1, 0.5f}, {t, 0}}};
    for (const Bar& bar : bars) {
        SceneObject* edge = GetScene().CreateObject("FocusRingEdge", ring);
        RectTransform& r = RectTransform::Of(*edge);
        r.anchorMin = bar.anchorMin;
        r.anchorMax = bar.anchorMax;
        r.pivot = bar.pivot;
        r.sizeDelta = bar.size;
        r.SetAnchoredPosition(glm::vec2(0.0f));
        auto* image = edge->AddComponent<Image>();
        image->color = focusRingColor;
        // The bars reach beyond the button but are its descendants, so a hit on one would climb to
        // the button and press it from outside its rectangle.
        image->raycastTarget = false;
    }
    focusRing_ = ring;
}

bool EventSystem::TakeFocusKey(const KeyInput& key)
{
    // Plain Tab is taken even when there is nothing to focus, so queries never see it; with Ctrl
    // or Alt it goes on like other keys.
    if (key.key == KeyCode::TAB && !key.ctrl && !key.alt) {
        MoveFocus(key.shift ? -1 : 1);
        return true;
    }
    Button* focused = Focused();
    // Without a focused button, Return and Space are left to the rest of the game.
    if (!focused) return false;
    if ((key.key == KeyCode::RETURN || key.key == KeyCode::SPACE) && !key.ctrl && !key.alt) {
        // The press is the focus's even when the button cannot click now (a move plays): it never falls through
        // to the board behind.
        if (CanFocus(*focused)) focused->Click();
        return true;
    }
    return false;
}

} // namespace Engine::UI
