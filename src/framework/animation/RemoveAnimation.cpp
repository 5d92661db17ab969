/*
 * Remove() builds a fresh timer and notes the current scale, from which Update shrinks the object
 * until the timer is done.
 */
#include "framework/animation/RemoveAnimation.h"

#include "engine/Scene.h"

#include <algorithm>

namespace Quillon::Animation {

void RemoveAnimation::Remove()
{
    timer_.emplace(curve.CreateTimer());
    startScale_ = GetTransform().LocalScale().x;
    removing_ = true;
}

void RemoveAnimation::Update(float deltaTime)
{
    if (!removing_) return;
    timer_->Update(deltaTime);
    // The clamp keeps an overshooting curve from pushing the scale past zero. From a start scale
    // of 2, progress 0.25 gives 1.5.
    float p = std::clamp(timer_->GetProgress(), 0.0f, 1.0f);
    float scale = startScale_ + (0.0f - startScale_) * p;
    GetTransform().SetLocalScale(glm::vec3(scale));
    if (timer_->IsDone()) {
        removing_ = false;
        if (endAction == AnimationEndAction::DESTROY_COMPONENT || endAction == AnimationEndAction::DESTROY_GAME_OBJECT)
            PerformEndAction(*this, endAction);
    }
}

} // namespace Quillon::Animation
