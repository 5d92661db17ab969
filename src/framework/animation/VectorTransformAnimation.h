#pragma once
#include "framework/animation/TransformAnimation.h"

namespace Quillon::Animation {

// Positions and scales: axes that are not animated keep whatever value they have now (read again every frame),
// so another animation may drive them meanwhile.
class VectorTransformAnimation : public TransformAnimation {
protected:
    using TransformAnimation::DoSpecificUpdate;
    glm::vec3 CalculateVectorForProgress(float progress) override;
};

} // namespace Quillon::Animation
