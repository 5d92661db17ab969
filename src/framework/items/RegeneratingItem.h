#pragma once
#include "framework/items/RegeneratingItemStatus.h"

#include <cstdint>

namespace Quillon::Items {

// A consumable whose charges all come back a fixed time after the last one was used. The status it works on is
// bound to the very object inside the saved record, so every change lands there.
class RegeneratingItem {
public:
    std::int32_t capacity = 0;
    std::int32_t regenerationIntervalSeconds = 0;

    RegeneratingItem() = default;
    RegeneratingItem(std::int32_t charges, std::int32_t intervalSeconds)
        : capacity(charges), regenerationIntervalSeconds(intervalSeconds)
    {
    }

    void AddStatus(RegeneratingItemStatus& boundStatus) { status = &boundStatus; }

    std::int32_t Remaining() const { return Bound().Remaining(); }
    void Consume() { Bound().Consume(); }
    void SetDepletedNow() { Bound().SetDepletedNow(); }
    bool HasDepletedTime() const { return Bound().HasDepletedTime(); }
    std::int64_t GetRegenerationTime() const { return Bound().GetRegenerationTime(regenerationIntervalSeconds); }
    void TopUp() { Bound().TopUp(capacity); }

private:
    RegeneratingItemStatus& Bound() const;

    RegeneratingItemStatus* status = nullptr;
};

} // namespace Quillon::Items
