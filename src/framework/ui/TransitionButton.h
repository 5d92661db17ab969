#pragma once
#include "framework/ui/DisableableButton.h"
#include "framework/ui/Transformations.h"
#include "framework/ui/TransformationsDefinition.h"

#include <optional>

namespace Quillon::UI::Core {

// A button that animates itself in and out: progress 1 of its definition is the shown pose, 0 the hidden one.
// Its availability (isEnabled) changes when an animation starts, never when it ends; a show during a hide (or
// the reverse) turns the running animation around where it stands.
class TransitionButton : public DisableableButton {
public:
    enum class State { NONE = 0, TURNING_ON = 1, TURNING_OFF = 2 };

    TransformationsDefinition transformationsDefinition;

    void SetVisibleInstant(bool visible);
    void SetVisibleAnimating(bool visible) { visible ? ShowAnimating() : HideAnimating(); }
    void ShowAnimating();
    void HideAnimating();

    State GetState() const { return state; }

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    void ApplyPoseAtOnce(bool shown);

    std::optional<Transformations> transformations;
    State state = State::NONE;
};

} // namespace Quillon::UI::Core
