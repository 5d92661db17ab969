#pragma once
#include "engine/SceneObject.h"
#include "game/slots/Slot.h"

#include <vector>

namespace Game::Levels {

// What board construction made: the cells in creation order and the walls in level-file order.
struct LevelPopulation {
    std::vector<Slots::Slot*> slots;
    std::vector<Engine::SceneObject*> walls;
};

} // namespace Game::Levels
