/*
 * Gives animated axes the curve value and passes the others through.
 */
#include "framework/animation/VectorTransformAnimation.h"

namespace Quillon::Animation {

glm::vec3 VectorTransformAnimation::CalculateVectorForProgress(float progress)
{
    float v = ValueFor(progress);
    glm::vec3 current = ReadCurrentValues();
    glm::vec3 result;
    // Offsets do not build up: with start 5 and v = 2 a relative axis gets 7, whatever its current
    // value.
    for (int axis = 0; axis < 3; ++axis)
        result[axis] = Applies(axis) ? v + (relativeValues ? startValues_[axis] : 0.0f) : current[axis];
    return result;
}

} // namespace Quillon::Animation
