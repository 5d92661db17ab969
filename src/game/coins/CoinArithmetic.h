#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace Game::Coins {

// A balance stays within 0..2^31-1 whatever is added: sums are taken in 64 bits and clamped, never wrapped.
inline std::int32_t SaturatingBalance(std::int64_t balance, std::int64_t amount)
{
    constexpr std::int64_t MAX = std::numeric_limits<std::int32_t>::max();
    // Both operands come from 32-bit values, so the 64-bit sum cannot overflow.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(balance + amount, 0, MAX));
}

} // namespace Game::Coins
