#pragma once
#include <cstdint>

namespace Game::Levels {

// A record standing on one cell of the board grid: x grows to the east, z to the north.
struct PositionedEntity {
    std::int32_t x = 0;
    std::int32_t z = 0;

    void Move(std::int32_t dx, std::int32_t dz)
    {
        x += dx;
        z += dz;
    }

protected:
    PositionedEntity() = default;
    PositionedEntity(std::int32_t x_, std::int32_t z_) : x(x_), z(z_) {}
};

} // namespace Game::Levels
