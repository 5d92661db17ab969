#pragma once
#include "engine/input/Input.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>

union SDL_Event;

namespace Engine::Sdl {

// What the pump saw that the desktop runner itself must act on.
struct PumpResult {
    bool quit = false;
    bool toggleFullscreen = false;
    bool resized = false;
    // The window's picture was damaged or shown again and must be drawn anew.
    bool exposed = false;
    // The player pressed, moved, scrolled or typed something.
    bool input = false;
    // Focus lost or gained (a link opened in the browser, the player coming back); unchanged when neither.
    bool focusLost = false;
    bool focusGained = false;
};

// Turns SDL's mouse, touch and key events into the engine's input events. The mouse is pointer 0; each finger
// gets its own id from 1 up. Mouse events that SDL makes up from touches are dropped, so a tap counts once.
class EventPump {
public:
    explicit EventPump(InputQueue& queue = InputQueue::Main()) : queue_(queue) {}
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    // Without multi-touch only the first finger down is followed until it lifts.
    void SetMultiTouch(bool enabled) { multiTouch_ = enabled; }
    bool MultiTouch() const { return multiTouch_; }

    // Empties SDL's queue. windowSize in the units of mouse events, drawableSize in frame-buffer pixels.
    PumpResult Poll(const glm::vec2& windowSize, const glm::vec2& drawableSize);
    // One event (also what tests feed).
    void Handle(const SDL_Event& event, const glm::vec2& windowSize, const glm::vec2& drawableSize,
        PumpResult& result);

    // Engine key for an SDL key code; NONE for keys the game does not use.
    static KeyCode MapKey(std::int32_t sdlKey);

    // Game controllers come and go while the game runs: each one plugged in is opened (those present at start
    // announce themselves the same way), each one pulled out closed.
    void CloseControllers();
    // How far the left stick must lean (of 32767) to count as a d-pad press, and how far back it must come
    // before the next one.
    static constexpr int STICK_PRESS = 20000;
    static constexpr int STICK_RELEASE = 10000;

private:
    // One handler per family of events; Handle only sorts them.
    void HandleWindow(const SDL_Event& e, PumpResult& result);
    void HandleMouseButton(const SDL_Event& e, const glm::vec2& scale);
    void HandleMouseMotion(const SDL_Event& e, const glm::vec2& scale);
    void HandleWheel(const SDL_Event& e, const glm::vec2& scale);
    void HandleTouch(const SDL_Event& e, const glm::vec2& drawableSize);
    void HandleControllerDevice(const SDL_Event& e);
    void HandleControllerButton(const SDL_Event& e);
    void HandleStick(const SDL_Event& e);
    void HandleKey(const SDL_Event& e, PumpResult& result);
    // The lowest pointer id no finger down holds.
    int FreeFingerPointer() const;

    InputQueue& queue_;
    bool multiTouch_ = true;
    bool mouseDown_ = false;
    glm::vec2 mousePosition_{0.0f};
    std::map<std::int64_t, int> fingers_; // SDL finger id -> pointer id
    std::map<std::int32_t, void*> controllers_; // SDL joystick instance id -> its game controller
    // Per controller and stick axis: -1, 0 or 1, the side it leans to now.
    std::map<std::pair<std::int32_t, int>, int> stick_;
};

} // namespace Engine::Sdl
