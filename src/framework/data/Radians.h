#pragma once

namespace Quillon::Calculations {

// Angle constants as the nearest floats.
struct Radians {
    static constexpr float DEG_90 = 1.5707964f;
    static constexpr float DEG_180 = 3.1415927f;
    static constexpr float DEG_270 = 4.712389f;
    static constexpr float DEG_360 = 6.2831855f;
};

} // namespace Quillon::Calculations
