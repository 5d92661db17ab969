/*
 * Holds the state of one board cell and answers questions about its surroundings. Neighbours and
 * walls are stored as scene objects by direction, and GetNeighborInDirection finds the Slot again
 * through the object's component. The goal flag and the tile's rotation change together in
 * SetGoalStatusAndVisuals; GoalReached clears the flag alone, and UndoGoalReached brings both
 * back.
 */
#include "game/slots/Slot.h"

#include "engine/Error.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/Character.h"
#include "game/characters/Egg.h"

#include <cstdlib>

namespace Game::Slots {

using Quillon::Data::Spatial::Direction;

// Needs x, z and the whole grid filled in first, since the links are not updated later. North is z
// + 1 and east is x + 1: in a grid of 3 columns and 4 rows, cell (0, 3) gets only a south and an
// east neighbour. An empty grid place also gives nullptr.
void Slot::SetNeighbors(const SlotGrid& grid)
{
    const int columns = static_cast<int>(grid.size());
    const int rows = columns == 0 ? 0 : static_cast<int>(grid[0].size());
    auto objectAt = [&](int cx, int cz) -> Engine::SceneObject* {
        Slot* slot = grid[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cz)];
        return slot ? &slot->GetSceneObject() : nullptr;
    };
    neighbors.north = z < rows - 1 ? objectAt(x, z + 1) : nullptr;
    neighbors.south = z > 0 ? objectAt(x, z - 1) : nullptr;
    neighbors.west = x > 0 ? objectAt(x - 1, z) : nullptr;
    neighbors.east = x < columns - 1 ? objectAt(x + 1, z) : nullptr;
}

void Slot::SetPlatform(bool hasPlatform)
{
    platform = hasPlatform;
    for (auto* renderer : GetSceneObject().GetComponentsInChildren<Engine::MeshRenderer>(true))
        renderer->SetEnabled(hasPlatform);
}

bool Slot::HasCharacter() const { return static_cast<bool>(character); }
Characters::Character* Slot::GetCharacter() const { return character.Get(); }
void Slot::SetCharacter(Characters::Character* newCharacter) { character = newCharacter; }
void Slot::ClearCharacter() { character.Reset(); }

bool Slot::HasEgg() const { return static_cast<bool>(egg); }
Characters::Egg* Slot::GetEgg() const { return egg.Get(); }
void Slot::SetEgg(Characters::Egg* newEgg) { egg = newEgg; }
void Slot::ClearEgg() { egg.Reset(); }

Characters::Creature* Slot::GetCreature() const
{
    if (Characters::Character* c = character.Get()) return c;
    if (Characters::Egg* e = egg.Get()) return e;
    throw Engine::ProgrammingError("Slot has no Creature");
}

void Slot::SetGoalStatusAndVisuals(bool newGoal)
{
    // A hole can't become a goal, so the platform has to be set before the goal.
    const bool status = newGoal && platform;
    // Turning the tile again without a change of status would show the wrong side.
    if (status == goal) {
        goal = status;
        return;
    }
    goal = status;
    Engine::Transform& tile = GetThePlatform()->GetTransform();
    // The two half turns are opposite, so setting and then clearing a goal returns the tile to its
    // earlier rotation.
    tile.Rotate(glm::vec3(1.0f, 0.0f, 0.0f), status ? 180.0f : -180.0f, Engine::Space::WORLD);
    originalRotation = tile.LocalRotation();
}

void Slot::UndoGoalReached()
{
    goal = true;
    GetThePlatform()->GetTransform().SetLocalRotation(originalRotation);
}

Engine::SceneObject* Slot::GetThePlatform() const
{
    const Engine::SceneObject& cell = GetSceneObject();
    if (cell.ChildCount() == 0) Engine::Fail("Slot has no platform tile: ", cell.Name());
    return cell.Child(0);
}

// For cell (2, 3), (3, 3) is a neighbour with distance 1; the diagonal (3, 4) has distance 2 and
// the cell itself 0.
bool Slot::IsNeighbor(const Slot& other) const { return std::abs(other.x - x) + std::abs(other.z - z) == 1; }

const Direction& Slot::GetDirectionToNeighbor(const Slot& other) const
{
    if (!IsNeighbor(other)) Engine::Fail("Not a neighbor: ", other.GetSceneObject().Name());
    return Direction::Of(other.x - x, other.z - z);
}

Slot* Slot::GetNeighborInDirection(const Direction& direction) const
{
    Engine::SceneObject* object = neighbors.GetForDirectionOrNull(direction);
    return object ? object->GetComponent<Slot>() : nullptr;
}

// Records the wall for this cell only; the cell on the other side needs its own call.
void Slot::SetWall(const Direction& direction, Engine::SceneObject* wall) { walls.SetForDirection(direction, wall); }

bool Slot::HasWallInDirection(const Direction& direction) const { return GetWallInDirectionOrNull(direction) != nullptr; }

Engine::SceneObject* Slot::GetWallInDirectionOrNull(const Direction& direction) const
{
    return walls.GetForDirectionOrNull(direction);
}

const Direction* Slot::GetDirectionOfWallOrNull(const Engine::SceneObject* wall) const
{
    return walls.GetDirectionOfOrNull(wall);
}

} // namespace Game::Slots
