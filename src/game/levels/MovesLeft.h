#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/data/curves/Curve.h"
#include "framework/timers/ProgressTimer.h"

#include <cstdint>
#include <optional>

namespace Engine::UI {
class Text;
}

namespace Game::Levels {

// The moves counter on the in-level screen: it counts down by one per counted move, up by one per undo, and
// spins and pops the number on every decrement. Lives on the text element that shows it.
class MovesLeft : public Engine::Component {
public:
    enum class State : std::int32_t { PASSIVE = 0, ANIMATING_OUT = 1, ANIMATING_IN = 2 };

    // Rotation in full turns and uniform scale over the change animation.
    Quillon::Data::Curves::CurvePtr rotationCurve = Quillon::Data::Curves::Curve::LINEAR;
    Quillon::Data::Curves::CurvePtr scaleCurve = Quillon::Data::Curves::Curve::LINEAR;
    float duration = 0.5f;

    void SetValue(int value);
    void Decrement();
    void Increment();
    bool AnyMovesLeft() const { return movesLeft > 0; }
    int GetMovesLeft() const { return movesLeft; }
    State GetState() const { return state; }

    void RotateAndScale(float progress);
    void ResetRotationAndScale();

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    void Show(int value);
    Quillon::Timers::ProgressTimer& Timer();

    std::int32_t movesLeft = 0;
    State state = State::PASSIVE;
    std::optional<Quillon::Timers::ProgressTimer> timer;
    int shownValue = 0;
    Engine::Ref<Engine::UI::Text> text;
};

} // namespace Game::Levels
