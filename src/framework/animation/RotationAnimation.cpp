/*
 * Combines the curve value with the captured start angles and writes the result as the local
 * rotation.
 */
#include "framework/animation/RotationAnimation.h"

#include "engine/Transform.h"

namespace Quillon::Animation {

glm::vec3 RotationAnimation::ReadCurrentValues() { return GetTransform().LocalEulerAngles(); }

glm::vec3 RotationAnimation::CalculateVectorForProgress(float progress)
{
    float v = ValueFor(progress);
    glm::vec3 result;
    // With start angles (10, 20, 30), relative values, only z animated and v = 90, the result is
    // (10, 20, 120).
    for (int axis = 0; axis < 3; ++axis)
        result[axis] = Applies(axis) ? v + (relativeValues ? startValues_[axis] : 0.0f) : startValues_[axis];
    return result;
}

void RotationAnimation::DoSpecificUpdate(const glm::vec3& values) { GetTransform().SetLocalEulerAngles(values); }

} // namespace Quillon::Animation
