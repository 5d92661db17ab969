/*
 * The count changes at once, while the text and its animation follow. A decrement leaves the old
 * number on show and starts the timer; Update then spins the text and swaps in the new number once
 * progress passes one half. Increments and direct sets show their value immediately.
 */
#include "game/levels/MovesLeft.h"

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace Game::Levels {

using Quillon::Timers::ProgressTimer;

void MovesLeft::Awake()
{
    state = State::PASSIVE;
    text = GetComponent<Engine::UI::Text>();
    Timer();
}

ProgressTimer& MovesLeft::Timer()
{
    // Built on first use, so it also works when a decrement comes before Awake.
    if (!timer) timer = ProgressTimer::Instant(duration, Quillon::Data::Curves::Curve::LINEAR);
    return *timer;
}

void MovesLeft::Show(int value)
{
    shownValue = value;
    if (auto* t = text.Get()) t->SetText(std::to_string(value));
}

void MovesLeft::SetValue(int value)
{
    movesLeft = value;
    Show(movesLeft);
}

void MovesLeft::Decrement()
{
    ResetRotationAndScale();
    // With 5 left, the text shows 5 while the count is already 4; the 4 appears in Update. At 0
    // the count stays 0.
    Show(movesLeft);
    movesLeft = std::max(0, movesLeft - 1);
    Timer().Restart();
    state = State::ANIMATING_OUT;
}

void MovesLeft::Increment()
{
    ResetRotationAndScale();
    SetValue(movesLeft + 1);
    RotateAndScale(1.0f);
    // Ends a decrement still being animated, or Update would go on spinning the new number.
    state = State::PASSIVE;
}

void MovesLeft::Update(float deltaTime)
{
    if (state == State::PASSIVE) return;
    ProgressTimer& t = Timer();
    t.Update(deltaTime);
    const float p = t.GetProgress();
    RotateAndScale(p);
    // This swap stands before the end check, so one long frame that jumps from 0.3 to 1 still
    // shows the new number.
    if (p > 0.5f && state == State::ANIMATING_OUT) {
        Show(movesLeft);
        state = State::ANIMATING_IN;
    }
    if (t.IsDone()) state = State::PASSIVE;
}

void MovesLeft::RotateAndScale(float progress)
{
    const float degrees = rotationCurve->GetValue(progress) * 360.0f;
    GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
    GetTransform().SetLocalScale(glm::vec3(scaleCurve->GetValue(progress)));
}

void MovesLeft::ResetRotationAndScale()
{
    GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    GetTransform().SetLocalScale(glm::vec3(1.0f));
}

} // namespace Game::Levels
