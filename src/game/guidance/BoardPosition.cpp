/*
 * Reads a board in play off the scene: it walks the children of the given object, skips those
 * without a Slot, and notes creatures, eggs and open goals as plain values.
 */
#include "game/guidance/BoardAdvisor.h"

#include "engine/SceneObject.h"
#include "game/characters/Character.h"
#include "game/characters/Egg.h"
#include "game/slots/Slot.h"

#include <algorithm>

namespace Game::Guidance {

BoardPosition BoardPosition::Of(const Engine::SceneObject& slotsParent, int movesLeft)
{
    BoardPosition position;
    position.movesLeft = movesLeft;
    for (Engine::SceneObject* child : slotsParent.Children()) {
        const auto* slot = child->GetComponent<Slots::Slot>();
        if (!slot) continue;
        if (const auto* character = slot->character.Get()) position.creatures.push_back({slot->x, slot->z, character->type, false});
        else if (const auto* egg = slot->egg.Get()) position.creatures.push_back({slot->x, slot->z, egg->characterType, true});
        if (slot->goal) position.openGoals.push_back({slot->x, slot->z});
    }
    // Two positions are compared element by element, so both lists need a fixed order that does
    // not hang on the order of the children.
    auto byCell = [](const auto& a, const auto& b) { return a.x != b.x ? a.x < b.x : a.z < b.z; };
    std::sort(position.creatures.begin(), position.creatures.end(), byCell);
    std::sort(position.openGoals.begin(), position.openGoals.end(), byCell);
    return position;
}

} // namespace Game::Guidance
