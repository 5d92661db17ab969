/*
 * Supplies only the reading and writing ends of the animation; timing, blending and the choice of
 * axes are inherited.
 */
#pragma once
#include "framework/animation/VectorTransformAnimation.h"

namespace Quillon::Animation {

// Animates the local scale.
class ScaleAnimation : public VectorTransformAnimation {
protected:
    using VectorTransformAnimation::DoSpecificUpdate;
    glm::vec3 ReadCurrentValues() override;
    void DoSpecificUpdate(const glm::vec3& values) override;
};

} // namespace Quillon::Animation
