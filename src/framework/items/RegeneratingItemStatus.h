#pragma once
#include "engine/JsonFwd.h"

#include <cstdint>

namespace Quillon::Items {

// The saved state of a regenerating item: charges left and when the last one was used (0 while charged).
class RegeneratingItemStatus {
public:
    std::int32_t remaining = 0;
    std::int64_t depletionTime = 0;

    RegeneratingItemStatus() = default;
    RegeneratingItemStatus(std::int32_t remainingCharges, std::int64_t depletionTicks)
        : remaining(remainingCharges), depletionTime(depletionTicks)
    {
    }

    RegeneratingItemStatus Copy() const { return *this; }
    std::int32_t Remaining() const { return remaining; }
    // Uses one charge; using the last one records the moment of depletion.
    void Consume();
    void SetDepletedNow();
    bool HasDepletedTime() const { return depletionTime != 0; }
    std::int64_t GetRegenerationTime(std::int64_t regenerationIntervalSeconds) const;
    void TopUp(std::int32_t capacity);
};

MEADOW_JSON_RECORD_DECLARED(RegeneratingItemStatus)

} // namespace Quillon::Items
