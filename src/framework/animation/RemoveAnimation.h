#pragma once
#include "engine/Component.h"
#include "framework/animation/AnimationEndAction.h"
#include "framework/data/curves/ProgressCurve.h"

#include <optional>

namespace Quillon::Animation {

// Shrinks its object uniformly to nothing along a curve, then removes the object or itself. With any other end
// action the shrunken object simply stays.
class RemoveAnimation : public Engine::Component {
public:
    Data::Curves::ProgressCurve curve;
    AnimationEndAction endAction = AnimationEndAction::DESTROY_GAME_OBJECT;

    void Remove();
    bool IsRemoving() const { return removing_; }

protected:
    void Update(float deltaTime) override;

private:
    bool removing_ = false;
    float startScale_ = 1.0f;
    std::optional<Timers::ProgressTimer> timer_;
};

} // namespace Quillon::Animation
