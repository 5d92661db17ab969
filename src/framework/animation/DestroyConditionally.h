#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>

namespace Quillon::Animation {

class LoopableAnimation;

// Removes its object, animated, once ShouldBeDisplayed() turns false. The LoopableAnimation on the same object
// plays the removal: it must start inactive and destroy the object when it ends. An object that should not be
// shown at all is removed at creation without animation (at the end of that frame, before anything is drawn).
class DestroyConditionally : public Engine::Component {
public:
    enum class State : std::int32_t { DISPLAYED = 0, DESTROYING = 1 };

    State GetState() const { return state_; }

protected:
    virtual bool ShouldBeDisplayed() = 0;

    void Awake() override;
    void Update(float deltaTime) override;

private:
    Engine::Ref<LoopableAnimation> animation_;
    State state_ = State::DISPLAYED;
};

} // namespace Quillon::Animation
