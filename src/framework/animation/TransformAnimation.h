#pragma once
#include "framework/animation/LoopableAnimation.h"

#include <glm/glm.hpp>

namespace Quillon::Animation {

// Animates three values of the object (position, scale or rotation) between zeroValue (curve output 0) and
// oneValue (curve output 1) on the chosen axes, either as they are or as offsets from the start values.
class TransformAnimation : public LoopableAnimation {
public:
    bool applyToX = false;
    bool applyToY = false;
    bool applyToZ = false;
    bool relativeValues = false;
    float zeroValue = 0.0f;
    float oneValue = 1.0f;


protected:
    void SetStartValues() override { startValues_ = ReadCurrentValues(); }
    void DoSpecificUpdate(float progress) override { DoSpecificUpdate(CalculateVectorForProgress(progress)); }

    virtual glm::vec3 ReadCurrentValues() = 0;
    virtual glm::vec3 CalculateVectorForProgress(float progress) = 0;
    // Writes the values.
    virtual void DoSpecificUpdate(const glm::vec3& values) = 0;

    // zeroValue + (oneValue - zeroValue) * progress, unclamped (curves may overshoot).
    float ValueFor(float progress) const { return zeroValue + (oneValue - zeroValue) * progress; }
    bool Applies(int axis) const { return axis == 0 ? applyToX : axis == 1 ? applyToY : applyToZ; }

    glm::vec3 startValues_{0.0f};
};

} // namespace Quillon::Animation
