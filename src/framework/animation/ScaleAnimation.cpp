/*
 * Reads and writes the local scale; the base class works out the value for each axis.
 */
#include "framework/animation/ScaleAnimation.h"

#include "engine/Transform.h"

namespace Quillon::Animation {

glm::vec3 ScaleAnimation::ReadCurrentValues() { return GetTransform().LocalScale(); }

void ScaleAnimation::DoSpecificUpdate(const glm::vec3& values) { GetTransform().SetLocalScale(values); }

} // namespace Quillon::Animation
