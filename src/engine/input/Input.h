#pragma once
#include <glm/glm.hpp>

#include <cstddef>
#include <variant>
#include <vector>

namespace Engine {

// The keys the game reacts to; the back end maps everything else to NONE and drops it.
enum class KeyCode { NONE, ESCAPE, BACKSPACE, RETURN, SPACE, Z, R, H, L, T, F11, F12, LEFT, RIGHT, UP, DOWN, TAB, W, A, S, D,
                     Y, F2, F3, F4, F10, PAGE_UP, PAGE_DOWN };

enum class PointerPhase { DOWN, MOVE, UP };

// One pointer change in screen pixels, (0, 0) at the top left of the window. The mouse is pointer 0; touches
// carry their own ids.
struct PointerInput {
    PointerPhase phase = PointerPhase::DOWN;
    int pointerId = 0;
    glm::vec2 screenPosition{0.0f};
};

struct KeyInput {
    KeyCode key = KeyCode::NONE;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

// A turn of the mouse wheel (or a two-finger scroll) over a screen point: positive y is away from the player,
// positive x to the right, in wheel steps.
struct ScrollInput {
    glm::vec2 screenPosition{0.0f};
    glm::vec2 delta{0.0f};
};

// The buttons of a game controller the game reacts to, named by their place on a standard pad (A is the bottom
// face button). The left stick arrives as d-pad presses.
enum class ControllerButton { A, B, X, Y, START, BACK, LEFT_SHOULDER, RIGHT_SHOULDER, DPAD_UP, DPAD_DOWN, DPAD_LEFT,
                              DPAD_RIGHT };

// One controller button going down.
struct ControllerInput {
    ControllerButton button = ControllerButton::A;
};

// What a controller button means: the key that does the same (A is Return, B Escape, X ctrl+Z, Y H, Start R,
// the shoulders shift+Tab and Tab, the d-pad the arrows), so a pad plays through every path the keyboard does.
KeyInput KeyForControllerButton(ControllerButton button);

using InputEvent = std::variant<PointerInput, KeyInput, ScrollInput, ControllerInput>;

// Events waiting for the next frame. The desktop back end fills the main queue from its event pump; tests and
// the autoplay mode synthesise events through the same calls. The event system empties it at frame start.
class InputQueue {
public:
    void Push(const InputEvent& event) { events_.push_back(event); }
    void PointerDown(const glm::vec2& screenPosition, int pointerId = 0)
    {
        Push(PointerInput{PointerPhase::DOWN, pointerId, screenPosition});
    }
    void PointerMove(const glm::vec2& screenPosition, int pointerId = 0)
    {
        Push(PointerInput{PointerPhase::MOVE, pointerId, screenPosition});
    }
    void PointerUp(const glm::vec2& screenPosition, int pointerId = 0)
    {
        Push(PointerInput{PointerPhase::UP, pointerId, screenPosition});
    }
    void KeyDown(KeyCode key, bool ctrl = false, bool shift = false, bool alt = false)
    {
        Push(KeyInput{key, ctrl, shift, alt});
    }

    void Scroll(const glm::vec2& screenPosition, const glm::vec2& delta) { Push(ScrollInput{screenPosition, delta}); }
    void ControllerDown(ControllerButton button) { Push(ControllerInput{button}); }
    bool Empty() const { return events_.empty(); }
    std::size_t Size() const { return events_.size(); }
    // Hands over every queued event in arrival order and leaves the queue empty.
    std::vector<InputEvent> TakeAll()
    {
        std::vector<InputEvent> taken;
        taken.swap(events_);
        return taken;
    }
    void Clear() { events_.clear(); }

    // The queue of the running game.
    static InputQueue& Main()
    {
        static InputQueue queue;
        return queue;
    }

private:
    std::vector<InputEvent> events_;
};

} // namespace Engine
