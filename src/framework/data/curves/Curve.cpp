#include "framework/data/curves/Curve.h"

#include "framework/data/curves/ReversedCurve.h"

#include <cmath>

namespace Quillon::Data::Curves {
namespace {
// The float values of pi/2, 3pi/2 and pi, so that the results match single-precision maths exactly.
constexpr float HALF_PI = 1.5707964f;
constexpr float THREE_HALVES_PI = 4.712389f;
constexpr float PI = 3.1415927f;
} // namespace

CurvePtr Curve::Reverse() const { return std::make_shared<ReversedCurve>(shared_from_this()); }

float SineInCurve::GetValue(float p) const { return std::sin(p * HALF_PI + THREE_HALVES_PI) + 1.0f; }
float SineOutCurve::GetValue(float p) const { return std::sin(p * HALF_PI); }
float SineInOutCurve::GetValue(float p) const { return (std::sin(p * PI - HALF_PI) + 1.0f) * 0.5f; }

} // namespace Quillon::Data::Curves
