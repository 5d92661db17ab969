/*
 * Maps controller buttons to key presses through a fixed table, so pad input can share the
 * keyboard's handling.
 */
#include "engine/input/Input.h"

namespace Engine {

KeyInput KeyForControllerButton(ControllerButton button)
{
    switch (button) {
    case ControllerButton::A: return {KeyCode::RETURN};
    case ControllerButton::B: return {KeyCode::ESCAPE};
    case ControllerButton::BACK: return {KeyCode::ESCAPE};
    // The flags after the key are ctrl, then shift, in KeyInput's field order.
    case ControllerButton::X: return {KeyCode::Z, true};
    case ControllerButton::Y: return {KeyCode::H};
    case ControllerButton::START: return {KeyCode::R};
    case ControllerButton::LEFT_SHOULDER: return {KeyCode::TAB, false, true};
    case ControllerButton::RIGHT_SHOULDER: return {KeyCode::TAB};
    case ControllerButton::DPAD_UP: return {KeyCode::UP};
    case ControllerButton::DPAD_DOWN: return {KeyCode::DOWN};
    case ControllerButton::DPAD_LEFT: return {KeyCode::LEFT};
    case ControllerButton::DPAD_RIGHT: return {KeyCode::RIGHT};
    }
    // Reached only by a value outside the enumerators; yields KeyCode::NONE.
    return {};
}

} // namespace Engine
