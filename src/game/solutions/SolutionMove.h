#pragma once
#include <cstdint>
#include <string>

namespace Quillon::Data::Spatial {
class Direction;
}

namespace Game::Solutions {

// One move of a stored solution: the cell of the creature to swipe and the swipe's direction. Never changed once
// made (the fields stay assignable so that solutions can be stored and replaced whole).
class SolutionMove {
public:
    using Direction = Quillon::Data::Spatial::Direction;

    SolutionMove(std::int32_t x, std::int32_t z, const Direction& direction) : x(x), z(z), direction(&direction) {}

    std::int32_t x;
    std::int32_t z;
    // One of the four shared instances.
    const Direction* direction;

    // The move's text form again ("3,0,N").
    std::string DebugOutput() const;
};

} // namespace Game::Solutions
