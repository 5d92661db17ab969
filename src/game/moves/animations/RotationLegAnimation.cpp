/*
 * Computes the yaw linearly from progress and sets it outright, with the other two angles at zero.
 */
#include "game/moves/animations/RotationLegAnimation.h"

#include "engine/SceneObject.h"
#include "game/characters/Character.h"

#include <algorithm>

namespace Game::Moves::Animations {

void RotationLegAnimation::Apply(Slots::Slot&, Slots::Slot&, float progress, const Assets::SharedAssets&)
{
    // Progress past 1 would turn beyond the target. From 270 to 360, 0.5 gives 315.
    float p = std::clamp(progress, 0.0f, 1.0f);
    float yaw = static_cast<float>(fromRotation_) + static_cast<float>(toRotation_ - fromRotation_) * p;
    character_->GetTransform().SetEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
}

} // namespace Game::Moves::Animations
