/*
 * Checks the removal animation's setup on waking, then asks ShouldBeDisplayed() each frame and
 * starts that animation on the first false answer. The state goes from DISPLAYED to DESTROYING and
 * never back, so the removal starts at most once.
 */
#include "framework/animation/DestroyConditionally.h"

#include "engine/Error.h"
#include "engine/Scene.h"
#include "framework/animation/LoopableAnimation.h"

namespace Quillon::Animation {

void DestroyConditionally::Awake()
{
    LoopableAnimation* animation = GetComponent<LoopableAnimation>();
    animation_ = animation;
    // The setup matters because after Restart only the animation's own end action destroys the
    // object.
    if (!animation || animation->initialState != LoopableAnimation::State::INACTIVE ||
        animation->endAction != AnimationEndAction::DESTROY_GAME_OBJECT)
        throw Engine::ProgrammingError("The animation for " + GetSceneObject().Name() +
                                       " should start as inactive and destroy the game object when it ends");
    if (!ShouldBeDisplayed()) {
        state_ = State::DESTROYING;
        GetScene().Destroy(&GetSceneObject(), Engine::DestroyMode::SAFE);
    }
}

void DestroyConditionally::Update(float)
{
    if (state_ != State::DISPLAYED || ShouldBeDisplayed()) return;
    if (animation_) animation_->Restart(false);
    state_ = State::DESTROYING;
}

} // namespace Quillon::Animation
