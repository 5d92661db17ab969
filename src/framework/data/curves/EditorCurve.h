#pragma once
#include "engine/KeyframeCurve.h"
#include "framework/data/curves/Curve.h"

namespace Quillon::Data::Curves {

// An easing curve given by a keyframe curve of the tuning data, evaluated at the progress.
class EditorCurve final : public Curve {
public:
    // The keyframe curve's keys are shared, not copied.
    explicit EditorCurve(Engine::KeyframeCurve animationCurve) : animationCurve(std::move(animationCurve)) {}

    static CurvePtr Of(const Engine::KeyframeCurve& animationCurve)
    {
        return std::make_shared<EditorCurve>(animationCurve);
    }

    float GetValue(float progress) const override { return animationCurve.Evaluate(progress); }

    const Engine::KeyframeCurve animationCurve;
};

} // namespace Quillon::Data::Curves
