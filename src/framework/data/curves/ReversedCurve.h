#pragma once
#include "framework/data/curves/Curve.h"

namespace Quillon::Data::Curves {

// Another curve read backwards: value(p) = curve(1 - p). Reversing it gives back the wrapped curve itself.
class ReversedCurve final : public Curve {
public:
    explicit ReversedCurve(CurvePtr curve) : curve(std::move(curve)) {}

    float GetValue(float progress) const override { return curve->GetValue(1.0f - progress); }
    CurvePtr Reverse() const override { return curve; }

    const CurvePtr curve;
};

} // namespace Quillon::Data::Curves
