/*
 * Drains SDL's event queue once per Poll and sorts each event into one of two outlets. What the
 * player does with pointer, wheel, keys and controllers goes to queue_ as engine events, while
 * requests about the window, such as quitting, resizing, focus and fullscreen, come back as flags
 * in the PumpResult. Handle routes by event type to one handler per device. The handlers share
 * state that outlives a poll: the held mouse button, the pointer id of each finger, the open
 * controllers and the side each stick leans to. The mouse is pointer 0 and fingers count from 1,
 * so the two never collide.
 */
#include "engine/sdl/EventPump.h"

#include <SDL.h>

namespace Engine::Sdl {

// Only keys listed here reach the queue, because HandleKey drops whatever maps to NONE. Keys
// sharing a code, such as Escape and Android's back key, can't be told apart afterwards.
KeyCode EventPump::MapKey(std::int32_t key)
{
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::ESCAPE;
    case SDLK_BACKSPACE: return KeyCode::BACKSPACE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::RETURN;
    case SDLK_SPACE: return KeyCode::SPACE;
    case SDLK_z: return KeyCode::Z;
    case SDLK_r: return KeyCode::R;
    case SDLK_h: return KeyCode::H;
    case SDLK_l: return KeyCode::L;
    case SDLK_t: return KeyCode::T;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_F11: return KeyCode::F11;
    case SDLK_F12: return KeyCode::F12;
    case SDLK_LEFT: return KeyCode::LEFT;
    case SDLK_RIGHT: return KeyCode::RIGHT;
    case SDLK_UP: return KeyCode::UP;
    case SDLK_DOWN: return KeyCode::DOWN;
    case SDLK_TAB: return KeyCode::TAB;
    case SDLK_w: return KeyCode::W;
    case SDLK_a: return KeyCode::A;
    case SDLK_s: return KeyCode::S;
    case SDLK_d: return KeyCode::D;
    case SDLK_y: return KeyCode::Y;
    case SDLK_F2: return KeyCode::F2;
    case SDLK_F3: return KeyCode::F3;
    case SDLK_F4: return KeyCode::F4;
    case SDLK_F10: return KeyCode::F10;
    case SDLK_PAGEUP: return KeyCode::PAGE_UP;
    case SDLK_PAGEDOWN: return KeyCode::PAGE_DOWN;
    default: return KeyCode::NONE;
    }
}

EventPump::~EventPump() { CloseControllers(); }

// Emptying the map after closing keeps a second call, such as the destructor's, from closing a
// handle twice.
void EventPump::CloseControllers()
{
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
    controllers_.clear();
    stick_.clear();
}

namespace {
// Leaves out untouched when it returns false, so the caller must test the result before reading
// it.
bool MapControllerButton(Uint8 button, ControllerButton& out)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: out = ControllerButton::A; return true;
    case SDL_CONTROLLER_BUTTON_B: out = ControllerButton::B; return true;
    case SDL_CONTROLLER_BUTTON_X: out = ControllerButton::X; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = ControllerButton::Y; return true;
    case SDL_CONTROLLER_BUTTON_START: out = ControllerButton::START; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = ControllerButton::BACK; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = ControllerButton::LEFT_SHOULDER; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = ControllerButton::RIGHT_SHOULDER; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = ControllerButton::DPAD_UP; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = ControllerButton::DPAD_DOWN; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = ControllerButton::DPAD_LEFT; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = ControllerButton::DPAD_RIGHT; return true;
    default: return false;
    }
}
} // namespace

// The result starts empty on each call and its flags only get set, so several resizes in one poll
// are reported as one. All events of a poll are scaled by the same two sizes.
PumpResult EventPump::Poll(const glm::vec2& windowSize, const glm::vec2& drawableSize)
{
    PumpResult result;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, windowSize, drawableSize, result);
    return result;
}

namespace {
// The events the player makes (pressing, moving, scrolling, typing), as opposed to the window's and devices' own.
bool IsPlayerInput(Uint32 type)
{
    switch (type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_KEYDOWN: return true;
    default: return false;
    }
}
} // namespace

void EventPump::Handle(const SDL_Event& e, const glm::vec2& windowSize, const glm::vec2& drawableSize,
    PumpResult& result)
{
    // Judged by type alone, before a handler filters the event: a right click or an unmapped key
    // counts as input though it queues nothing.
    if (IsPlayerInput(e.type)) result.input = true;
    // Mouse events come in window units; the engine works in frame-buffer pixels.
    const glm::vec2 scale{windowSize.x > 0 ? drawableSize.x / windowSize.x : 1.0f,
        windowSize.y > 0 ? drawableSize.y / windowSize.y : 1.0f};
    switch (e.type) {
    case SDL_QUIT: result.quit = true; break;
    case SDL_WINDOWEVENT: HandleWindow(e, result); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleMouseButton(e, scale); break;
    case SDL_MOUSEMOTION: HandleMouseMotion(e, scale); break;
    case SDL_MOUSEWHEEL: HandleWheel(e, scale); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleTouch(e, drawableSize); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: HandleControllerDevice(e); break;
    case SDL_CONTROLLERBUTTONDOWN: HandleControllerButton(e); break;
    case SDL_CONTROLLERAXISMOTION: HandleStick(e); break;
    case SDL_KEYDOWN: HandleKey(e, result); break;
    default: break;
    }
}

void EventPump::HandleWindow(const SDL_Event& e, PumpResult& result)
{
    switch (e.window.event) {
    // SDL can send both events for one resize; setting the flag twice does no harm.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED: result.resized = true; break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: result.exposed = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: result.focusLost = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: result.focusGained = true; break;
    case SDL_WINDOWEVENT_CLOSE: result.quit = true; break;
    default: break;
    }
}

void EventPump::HandleMouseButton(const SDL_Event& e, const glm::vec2& scale)
{
    // SDL also imitates a mouse from touches. HandleTouch already reports those fingers, so
    // accepting the imitation would give one touch two pointers.
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
    // With a window 800 wide and a drawable 1600 wide the scale is 2, so a click at x 100 lands on
    // pixel 200.
    const glm::vec2 at = glm::vec2(float(e.button.x), float(e.button.y)) * scale;
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        mouseDown_ = true;
        mousePosition_ = at;
        queue_.PointerDown(at, 0);
    } else if (mouseDown_) {
        // A release is passed on only after a press seen here, so downs and ups of pointer 0 stay
        // paired.
        mouseDown_ = false;
        queue_.PointerUp(at, 0);
    }
}

void EventPump::HandleMouseMotion(const SDL_Event& e, const glm::vec2& scale)
{
    if (e.motion.which == SDL_TOUCH_MOUSEID) return;
    mousePosition_ = glm::vec2(float(e.motion.x), float(e.motion.y)) * scale;
    queue_.PointerMove(mousePosition_, 0);
}

void EventPump::HandleWheel(const SDL_Event& e, const glm::vec2& scale)
{
    if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
    glm::vec2 delta(float(e.wheel.x), float(e.wheel.y));
    // A flipped wheel reports its signs reversed; negating them gives one convention, so a flipped
    // y of -1 scrolls as 1.
    if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
    int x = 0, y = 0;
    // Where the pointer is now: the wheel may turn before the mouse has moved at all.
    SDL_GetMouseState(&x, &y);
    mousePosition_ = glm::vec2(float(x), float(y)) * scale;
    if (delta != glm::vec2(0.0f)) queue_.Scroll(mousePosition_, delta);
}

// Finds the lowest id from 1 up that no finger holds. The map isn't ordered by pointer, so each
// raise of id calls for another pass: with pointers stored as 2, 1 the first pass ends at 2, the
// second at 3, and the third finds 3 free.
int EventPump::FreeFingerPointer() const
{
    int id = 1;
    for (bool taken = true; taken;) {
        taken = false;
        for (const auto& [finger, pointer] : fingers_)
            if (pointer == id) {
                taken = true;
                ++id;
            }
    }
    return id;
}

void EventPump::HandleTouch(const SDL_Event& e, const glm::vec2& drawableSize)
{
    const std::int64_t finger = std::int64_t(e.tfinger.fingerId);
    // SDL gives finger positions as fractions of the window, so they are multiplied by the
    // drawable size and not by the mouse scale.
    const glm::vec2 at = glm::vec2(e.tfinger.x, e.tfinger.y) * drawableSize;
    if (e.type == SDL_FINGERDOWN) {
        // Without multi-touch a further finger is never entered in fingers_, so its later motion
        // and release are dropped by the lookup below.
        if (!multiTouch_ && !fingers_.empty()) return;
        const int id = FreeFingerPointer();
        fingers_[finger] = id;
        queue_.PointerDown(at, id);
        return;
    }
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) return;
    if (e.type == SDL_FINGERMOTION) {
        queue_.PointerMove(at, it->second);
    } else {
        queue_.PointerUp(at, it->second);
        // Erasing frees the pointer id for the next finger, so it must follow the PointerUp that
        // still reads it.
        fingers_.erase(it);
    }
}

void EventPump::HandleControllerDevice(const SDL_Event& e)
{
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        // For this event `which` is the device index; the others carry the joystick's instance id.
        SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
        if (!controller) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        // Opening a controller that is already open raises SDL's reference count; this close
        // balances it and the stored handle stays valid.
        if (controllers_.count(id)) SDL_GameControllerClose(controller);
        else controllers_[id] = controller;
        return;
    }
    auto it = controllers_.find(e.cdevice.which);
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
    controllers_.erase(it);
    // Stick entries are keyed by instance id and axis, so both axes of the removed controller go.
    std::erase_if(stick_, [&](const auto& entry) { return entry.first.first == e.cdevice.which; });
}

// Carries no device id, so all controllers act as one.
void EventPump::HandleControllerButton(const SDL_Event& e)
{
    ControllerButton button;
    if (MapControllerButton(e.cbutton.button, button)) queue_.ControllerDown(button);
}

// Turns the left stick into single direction presses, with two thresholds so that jitter around
// one can't repeat them. If press were 16000 and release 8000, the values 17000, 12000, 7000,
// 17000 would queue two presses: 12000 still counts as held, and 7000 rearms the axis.
void EventPump::HandleStick(const SDL_Event& e)
{
    if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    // A first reading of an axis creates its entry as 0, meaning centred.
    int& side = stick_[{e.caxis.which, int(e.caxis.axis)}];
    const int value = e.caxis.value;
    if (side == 0 && (value >= STICK_PRESS || value <= -STICK_PRESS)) {
        side = value > 0 ? 1 : -1;
        const bool x = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
        // Stick y grows downwards, as the screen's does.
        queue_.ControllerDown(x ? (side > 0 ? ControllerButton::DPAD_RIGHT : ControllerButton::DPAD_LEFT)
                                : (side > 0 ? ControllerButton::DPAD_DOWN : ControllerButton::DPAD_UP));
    } else if (side != 0 && value < STICK_RELEASE && value > -STICK_RELEASE) {
        side = 0;
    }
}

void EventPump::HandleKey(const SDL_Event& e, PumpResult& result)
{
    // Holding a key makes the system repeat it; only the first press counts.
    if (e.key.repeat) return;
    // Ctrl+Q leaves as closing the window does, saving first.
    if (e.key.keysym.sym == SDLK_q && (e.key.keysym.mod & KMOD_CTRL) != 0) {
        result.quit = true;
        return;
    }
    const KeyCode key = MapKey(e.key.keysym.sym);
    if (key == KeyCode::NONE) return;
    // F11 is also queued below like other keys.
    if (key == KeyCode::F11) result.toggleFullscreen = true;
    const Uint16 mod = e.key.keysym.mod;
    queue_.KeyDown(key, (mod & KMOD_CTRL) != 0, (mod & KMOD_SHIFT) != 0, (mod & KMOD_ALT) != 0);
}

} // namespace Engine::Sdl
