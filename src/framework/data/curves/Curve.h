#pragma once
#include <memory>

namespace Quillon::Data::Curves {

class Curve;
// Curves are shared between timers and never owned by one; a timer keeps its curve alive.
using CurvePtr = std::shared_ptr<const Curve>;

// An easing curve: maps a linear progress (0..1) to a shaped value. Nothing clamps the progress.
// Curves live in shared pointers (Reverse wraps the curve itself), so create them with std::make_shared.
class Curve : public std::enable_shared_from_this<Curve> {
public:
    virtual ~Curve() = default;

    virtual float GetValue(float progress) const = 0;
    // The curve read from 1 towards 0; by default a new ReversedCurve around this one.
    virtual CurvePtr Reverse() const;

    static const CurvePtr LINEAR;
    static const CurvePtr SINE_IN;
    static const CurvePtr SINE_OUT;
    static const CurvePtr SINE_IN_OUT;
};

class LinearCurve final : public Curve {
public:
    float GetValue(float progress) const override { return progress; }
};

// Slow start: 1 - cos(p * pi/2).
class SineInCurve final : public Curve {
public:
    float GetValue(float progress) const override;
};

// Slow end: sin(p * pi/2).
class SineOutCurve final : public Curve {
public:
    float GetValue(float progress) const override;
};

// Slow start and end.
class SineInOutCurve final : public Curve {
public:
    float GetValue(float progress) const override;
};

// Inline so that they exist before any later static of a file that includes this header.
inline const CurvePtr Curve::LINEAR = std::make_shared<LinearCurve>();
inline const CurvePtr Curve::SINE_IN = std::make_shared<SineInCurve>();
inline const CurvePtr Curve::SINE_OUT = std::make_shared<SineOutCurve>();
inline const CurvePtr Curve::SINE_IN_OUT = std::make_shared<SineInOutCurve>();

} // namespace Quillon::Data::Curves
