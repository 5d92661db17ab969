#pragma once
#include "engine/Json.h"
#include "framework/data/Maths.h"

namespace Quillon::Data::Core {

// An integer range; from may be greater than to.
struct IntSpan {
    int from = 0;
    int to = 0;

    IntSpan() = default;
    IntSpan(int from, int to) : from(from), to(to) {}

    // Clamped to 0..1.
    float GetProgress(int value) const
    {
        return Calculations::Maths::GetProgressWithinSpan(static_cast<float>(value), static_cast<float>(from),
                                                          static_cast<float>(to));
    }

    friend bool operator==(const IntSpan&, const IntSpan&) = default;
};

MEADOW_JSON_RECORD(IntSpan, from, to)

} // namespace Quillon::Data::Core
