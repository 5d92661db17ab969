#pragma once
#include <cstdint>

namespace Quillon::Data::Spatial {

struct Turns {
    // The signed turn in whole degrees from one facing to another by the shorter way; a half turn goes right
    // (+180), so the result lies in -179..180.
    static std::int32_t GetTurnDeltaPreferringRight(std::int32_t fromAngle, std::int32_t toAngle)
    {
        std::int64_t delta = static_cast<std::int64_t>(toAngle) - fromAngle;
        // Reduce first so that far-off angles do not loop for long; same result as stepping by 360.
        delta %= 360;
        while (delta <= -180) delta += 360;
        while (delta > 180) delta -= 360;
        return static_cast<std::int32_t>(delta);
    }
};

} // namespace Quillon::Data::Spatial
