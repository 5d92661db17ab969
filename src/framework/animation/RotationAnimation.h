#pragma once
#include "framework/animation/TransformAnimation.h"

namespace Quillon::Animation {

// Animates the local rotation as Euler angles in degrees. Axes that are not animated keep their start angles
// (not the current ones: an angle read back from a rotation may come out as an equivalent other triple).
class RotationAnimation : public TransformAnimation {
protected:
    using TransformAnimation::DoSpecificUpdate;
    glm::vec3 ReadCurrentValues() override;
    glm::vec3 CalculateVectorForProgress(float progress) override;
    void DoSpecificUpdate(const glm::vec3& values) override;
};

} // namespace Quillon::Animation
