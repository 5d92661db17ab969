#pragma once
#include "engine/Json.h"

namespace Quillon::Data::Core {

// A float range; from may be greater than to.
struct Span {
    float from = 0.0f;
    float to = 0.0f;

    Span() = default;
    Span(float from, float to) : from(from), to(to) {}

    static Span Symmetric(float positiveValue) { return Span(-positiveValue, positiveValue); }
    static Span Flat(float value) { return Span(value, value); }

    float Delta() const { return to - from; }
    float Min() const { return from < to ? from : to; }
    float Max() const { return from < to ? to : from; }
    // A uniform value between Min and Max (ends included) from the engine's shared source; from when flat,
    // without drawing.
    float Randomize() const;
    // Not clamped.
    float Interpolate(float progress) const { return from + (to - from) * progress; }
    // Spreads count values evenly from `from` to `to`; from when count <= 1.
    float InterpolateDiscrete(int index, int count) const;
    // Clamped to 0..1.
    float GetProgress(float value) const;
    Span Multiply(float factor) const { return Span(from * factor, to * factor); }
    Span Multiply(const Span& other) const { return Span(from * other.from, to * other.to); }

    friend bool operator==(const Span&, const Span&) = default;
};

MEADOW_JSON_RECORD(Span, from, to)

} // namespace Quillon::Data::Core
