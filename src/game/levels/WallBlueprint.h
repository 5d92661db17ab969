#pragma once
#include <cstdint>

namespace Game::Levels {

// A wall on the shared edge between two neighbouring cells.
struct WallBlueprint {
    std::int32_t x1 = 0;
    std::int32_t z1 = 0;
    std::int32_t x2 = 0;
    std::int32_t z2 = 0;

    WallBlueprint() = default;
    WallBlueprint(std::int32_t x1_, std::int32_t z1_, std::int32_t x2_, std::int32_t z2_)
        : x1(x1_), z1(z1_), x2(x2_), z2(z2_)
    {
    }

    void Move(std::int32_t dx, std::int32_t dz)
    {
        x1 += dx;
        x2 += dx;
        z1 += dz;
        z2 += dz;
    }

    friend bool operator==(const WallBlueprint&, const WallBlueprint&) = default;
};

} // namespace Game::Levels
