#pragma once

namespace Quillon::Calculations {

struct Maths {
    // Where value lies between from and to as a fraction clamped to 0..1, for ranges in either direction;
    // 0 for an empty range.
    static float GetProgressWithinSpan(float value, float from, float to)
    {
        if (from == to) return 0.0f;
        if (from < to) {
            if (value <= from) return 0.0f;
            if (value >= to) return 1.0f;
        } else {
            if (value >= from) return 0.0f;
            if (value <= to) return 1.0f;
        }
        return (value - from) / (to - from);
    }
};

} // namespace Quillon::Calculations
