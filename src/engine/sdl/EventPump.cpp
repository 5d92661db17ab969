#include "engine/sdl/EventPump.h"

#include <SDL.h>

namespace Engine::Sdl {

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

void EventPump::CloseControllers()
{
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
    controllers_.clear();
    stick_.clear();
}

namespace {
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

PumpResult EventPump::Poll(const glm::vec2& windowSize, const glm::vec2& drawableSize)
{
    PumpResult result;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, windowSize, drawableSize, result);
    return result;
}

void EventPump::Handle(const SDL_Event& e, const glm::vec2& windowSize, const glm::vec2& drawableSize,
    PumpResult& result)
{
    // Mouse events come in window units; the engine works in frame-buffer pixels.
    glm::vec2 scale{windowSize.x > 0 ? drawableSize.x / windowSize.x : 1.0f,
        windowSize.y > 0 ? drawableSize.y / windowSize.y : 1.0f};
    switch (e.type) {
    case SDL_QUIT: result.quit = true; break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: result.resized = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: result.focusLost = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: result.focusGained = true; break;
        case SDL_WINDOWEVENT_CLOSE: result.quit = true; break;
        default: break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = true;
        mousePosition_ = glm::vec2(float(e.button.x), float(e.button.y)) * scale;
        queue_.PointerDown(glm::vec2(float(e.button.x), float(e.button.y)) * scale, 0);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        queue_.PointerUp(glm::vec2(float(e.button.x), float(e.button.y)) * scale, 0);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        mousePosition_ = glm::vec2(float(e.motion.x), float(e.motion.y)) * scale;
        queue_.PointerMove(mousePosition_, 0);
        break;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        glm::vec2 delta(float(e.wheel.x), float(e.wheel.y));
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
        int x = 0, y = 0;
        // Where the pointer is now: the wheel may turn before the mouse has moved at all.
        SDL_GetMouseState(&x, &y);
        mousePosition_ = glm::vec2(float(x), float(y)) * scale;
        if (delta != glm::vec2(0.0f)) queue_.Scroll(mousePosition_, delta);
        break;
    }
    case SDL_FINGERDOWN: {
        if (!multiTouch_ && !fingers_.empty()) break;
        int id = 1;
        for (bool taken = true; taken;) {
            taken = false;
            for (const auto& [finger, pointer] : fingers_)
                if (pointer == id) {
                    taken = true;
                    ++id;
                }
        }
        fingers_[std::int64_t(e.tfinger.fingerId)] = id;
        queue_.PointerDown(glm::vec2(e.tfinger.x, e.tfinger.y) * drawableSize, id);
        break;
    }
    case SDL_FINGERMOTION: {
        auto it = fingers_.find(std::int64_t(e.tfinger.fingerId));
        if (it != fingers_.end()) queue_.PointerMove(glm::vec2(e.tfinger.x, e.tfinger.y) * drawableSize, it->second);
        break;
    }
    case SDL_FINGERUP: {
        auto it = fingers_.find(std::int64_t(e.tfinger.fingerId));
        if (it == fingers_.end()) break;
        queue_.PointerUp(glm::vec2(e.tfinger.x, e.tfinger.y) * drawableSize, it->second);
        fingers_.erase(it);
        break;
    }
    case SDL_CONTROLLERDEVICEADDED: {
        // For this event `which` is the device index; the others carry the joystick's instance id.
        SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
        if (!controller) break;
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (controllers_.count(id)) SDL_GameControllerClose(controller);
        else controllers_[id] = controller;
        break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        auto it = controllers_.find(e.cdevice.which);
        if (it == controllers_.end()) break;
        SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
        controllers_.erase(it);
        std::erase_if(stick_, [&](const auto& entry) { return entry.first.first == e.cdevice.which; });
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN: {
        ControllerButton button;
        if (MapControllerButton(e.cbutton.button, button)) queue_.ControllerDown(button);
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) break;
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
        break;
    }
    case SDL_KEYDOWN: {
        if (e.key.repeat) break;
        KeyCode key = MapKey(e.key.keysym.sym);
        if (key == KeyCode::NONE) break;
        if (key == KeyCode::F11) result.toggleFullscreen = true;
        const Uint16 mod = e.key.keysym.mod;
        queue_.KeyDown(key, (mod & KMOD_CTRL) != 0, (mod & KMOD_SHIFT) != 0, (mod & KMOD_ALT) != 0);
        break;
    }
    default: break;
    }
}

} // namespace Engine::Sdl
