/*
 * Feeds hand-made SDL controller events through an EventPump and checks the buttons that reach the
 * input queue. Button and Axis build the events, and Feed runs a sequence through one pump and
 * collects the controller entries in order. The last test checks the separate step that turns a
 * controller button into a key press.
 */
#include "engine/sdl/EventPump.h"

#include <SDL.h>

#include <gtest/gtest.h>

using namespace Engine;
using Engine::Sdl::EventPump;

namespace {

// The braces zero the union before the fields are set. Button and Axis use the same controller
// number, so their events belong to one device.
SDL_Event Button(Uint8 button)
{
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.which = 3;
    e.cbutton.button = button;
    return e;
}

// SDL axis values run from -32768 to 32767, and negative y means up.
SDL_Event Axis(Uint8 axis, Sint16 value)
{
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 3;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

// One pump handles the whole sequence, because whether the stick counts as pressed depends on the
// events before. A new pump for each call keeps sequences apart. Queue entries that are not
// controller input are dropped.
std::vector<ControllerButton> Feed(const std::vector<SDL_Event>& events)
{
    InputQueue queue;
    EventPump pump(queue);
    Sdl::PumpResult result;
    for (const SDL_Event& e : events) pump.Handle(e, {100, 100}, {100, 100}, result);
    std::vector<ControllerButton> out;
    for (const InputEvent& e : queue.TakeAll())
        if (auto* c = std::get_if<ControllerInput>(&e)) out.push_back(c->button);
    return out;
}

TEST(ControllerPump, ButtonsArriveAsTheGamesControllerButtons)
{
    // The guide button has no counterpart in the game: seven events go in and six buttons come
    // out.
    EXPECT_EQ(Feed({Button(SDL_CONTROLLER_BUTTON_A), Button(SDL_CONTROLLER_BUTTON_B), Button(SDL_CONTROLLER_BUTTON_X),
                    Button(SDL_CONTROLLER_BUTTON_Y), Button(SDL_CONTROLLER_BUTTON_START),
                    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT), Button(SDL_CONTROLLER_BUTTON_GUIDE)}),
              (std::vector<ControllerButton>{ControllerButton::A, ControllerButton::B, ControllerButton::X,
                                             ControllerButton::Y, ControllerButton::START,
                                             ControllerButton::DPAD_LEFT}));
}

// 12000 is too little to press and 25000 presses once. Falling back to 15000 does not release, so
// 26000 adds no second press. The gap between the press and release points keeps a trembling stick
// from repeating.
TEST(ControllerPump, TheLeftStickPressesTheDpadOncePerLean)
{
    // Leaning right past the press point once, wobbling there, coming back, then up; the right stick is ignored.
    const auto pressed = Feed({Axis(SDL_CONTROLLER_AXIS_LEFTX, 12000), Axis(SDL_CONTROLLER_AXIS_LEFTX, 25000),
                               Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767), Axis(SDL_CONTROLLER_AXIS_LEFTX, 15000),
                               Axis(SDL_CONTROLLER_AXIS_LEFTX, 26000), Axis(SDL_CONTROLLER_AXIS_LEFTX, 2000),
                               Axis(SDL_CONTROLLER_AXIS_LEFTY, -30000), Axis(SDL_CONTROLLER_AXIS_RIGHTX, 30000)});
    EXPECT_EQ(pressed, (std::vector<ControllerButton>{ControllerButton::DPAD_RIGHT, ControllerButton::DPAD_UP}));
}

TEST(ControllerPump, EachButtonMeansAKey)
{
    // The modifiers are part of the meaning: both shoulder buttons give TAB and differ in shift
    // alone.
    const struct {
        ControllerButton button;
        KeyCode key;
        bool ctrl, shift;
    } table[] = {{ControllerButton::A, KeyCode::RETURN, false, false},
                 {ControllerButton::B, KeyCode::ESCAPE, false, false},
                 {ControllerButton::X, KeyCode::Z, true, false},
                 {ControllerButton::Y, KeyCode::H, false, false},
                 {ControllerButton::START, KeyCode::R, false, false},
                 {ControllerButton::LEFT_SHOULDER, KeyCode::TAB, false, true},
                 {ControllerButton::RIGHT_SHOULDER, KeyCode::TAB, false, false},
                 {ControllerButton::DPAD_UP, KeyCode::UP, false, false}};
    for (const auto& row : table) {
        const KeyInput key = KeyForControllerButton(row.button);
        EXPECT_EQ(key.key, row.key);
        EXPECT_EQ(key.ctrl, row.ctrl);
        EXPECT_EQ(key.shift, row.shift);
    }
}

} // namespace
