#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "framework/data/Direction.h"
#include "framework/data/Neighbors.h"

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Game::Characters {
class Creature;
class Character;
class Egg;
} // namespace Game::Characters

namespace Game::Slots {

class Slot;

// The board's cells indexed [x][z]; every column has the same length.
using SlotGrid = std::vector<std::vector<Slot*>>;

// One cell of the board. Its scene object comes from the theme's cell template and its first child is the
// platform tile. The cells are the whole model of a level in play.
class Slot : public Engine::Component {
public:
    using Direction = Quillon::Data::Spatial::Direction;
    using Neighbors = Quillon::Data::Spatial::Neighbors;

    std::int32_t x = 0;
    std::int32_t z = 0;
    bool platform = false;
    bool goal = false;
    Engine::Ref<Characters::Character> character;
    Engine::Ref<Characters::Egg> egg;
    Neighbors neighbors;
    Neighbors walls;
    // The tile's rotation right after its goal status last changed; UndoGoalReached restores it.
    glm::quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void SetNeighbors(const SlotGrid& grid);

    // A cell without a platform is a hole: all its renderers are switched off.
    void SetPlatform(bool hasPlatform);
    bool HasPlatform() const { return platform; }

    bool HasCharacter() const;
    // The character standing here, or nullptr.
    Characters::Character* GetCharacter() const;
    void SetCharacter(Characters::Character* newCharacter);
    void ClearCharacter();

    bool HasEgg() const;
    // The egg lying here, or nullptr.
    Characters::Egg* GetEgg() const;
    void SetEgg(Characters::Egg* newEgg);
    void ClearEgg();

    bool HasCreature() const { return HasCharacter() || HasEgg(); }
    // The character if there is one, else the egg; never nullptr (fails with "Slot has no Creature").
    Characters::Creature* GetCreature() const;

    // A goal tile is a plain tile turned upside down about the world x axis.
    void SetGoalStatusAndVisuals(bool newGoal);
    void ToggleGoalStatusAndVisuals() { SetGoalStatusAndVisuals(!goal); }
    bool HasGoal() const { return goal; }
    // Only the status changes; the goal-reached animation turns the tile.
    void GoalReached() { goal = false; }
    void UndoGoalReached();

    Engine::SceneObject* GetThePlatform() const;

    bool IsNeighbor(const Slot& other) const;
    const Direction& GetDirectionToNeighbor(const Slot& other) const;
    // The neighbouring cell in that direction, or nullptr on the outer edge.
    Slot* GetNeighborInDirection(const Direction& direction) const;

    void SetWall(const Direction& direction, Engine::SceneObject* wall);
    bool HasWallInDirection(const Direction& direction) const;
    Engine::SceneObject* GetWallInDirectionOrNull(const Direction& direction) const;
    // The direction under which the wall is stored here, or nullptr.
    const Direction* GetDirectionOfWallOrNull(const Engine::SceneObject* wall) const;

    // Where creatures on this cell stand.
    glm::vec3 CopyPosition() const { return {static_cast<float>(x), 0.0f, static_cast<float>(z)}; }
};

} // namespace Game::Slots
