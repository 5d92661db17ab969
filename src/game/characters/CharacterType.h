#pragma once
#include <cstdint>

namespace Game::Characters {

// The creature kinds; the numbers are what level files store.
enum class CharacterType : std::int32_t {
    SNAIL = 0,
    SPIDER = 1,
    GRASSHOPPER = 2,
    LADYBUG = 3,
    BUTTERFLY = 4,
    BUMBLEBEE = 5,
    CATERPILLAR = 6,
    BEETLE = 7,
    COCKROACH = 8,
};

inline constexpr int CHARACTER_TYPE_COUNT = 9;

constexpr bool IsCharacterTypeNumber(long long number) { return number >= 0 && number < CHARACTER_TYPE_COUNT; }

} // namespace Game::Characters
