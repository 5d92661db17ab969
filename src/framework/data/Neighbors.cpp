/*
 * Maps a direction to one of four weak slots and back. Directions are matched by their grid step
 * through Is, objects by address. The two lookups answer nullptr when nothing fits, while the
 * setter throws, so a store is never silently lost.
 */
#include "framework/data/Neighbors.h"

#include <string>

namespace Quillon::Data::Spatial {

Engine::SceneObject* Neighbors::GetForDirectionOrNull(const Direction& direction) const
{
    if (direction.Is(Direction::NORTH)) return north.Get();
    if (direction.Is(Direction::WEST)) return west.Get();
    if (direction.Is(Direction::EAST)) return east.Get();
    if (direction.Is(Direction::SOUTH)) return south.Get();
    // Reachable, because the Direction constructor also accepts steps such as (1, 1) or (0, 0).
    return nullptr;
}

void Neighbors::SetForDirection(const Direction& direction, Engine::SceneObject* value)
{
    if (direction.Is(Direction::NORTH))
        north = value;
    else if (direction.Is(Direction::WEST))
        west = value;
    else if (direction.Is(Direction::EAST))
        east = value;
    else if (direction.Is(Direction::SOUTH))
        south = value;
    else
        throw InvalidDirectionException(direction);
}

const Direction* Neighbors::GetDirectionOfOrNull(const Engine::SceneObject* value) const
{
    // Without the null test, a null value would match the first empty slot and report its
    // direction.
    if (value == nullptr || value->IsDestroyed()) return nullptr;
    if (north.Get() == value) return &Direction::NORTH;
    if (west.Get() == value) return &Direction::WEST;
    if (east.Get() == value) return &Direction::EAST;
    if (south.Get() == value) return &Direction::SOUTH;
    return nullptr;
}

// Only builds the error; the caller has to throw it.
Engine::ProgrammingError Neighbors::InvalidDirectionException(const Direction& direction)
{
    return Engine::ProgrammingError("Invalid DirectionVector supplied: " + std::to_string(direction.x) + ", " +
                                    std::to_string(direction.z));
}

} // namespace Quillon::Data::Spatial
