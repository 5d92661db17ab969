/*
 * Flattens the grid into one list of cells, then answers a touch by collecting the cells that hold
 * a character now, taking the nearest and testing it against the threshold. Occupancy is read on
 * each call, so moves need no new selector, but the slots must outlive it.
 */
#include "game/levels/SlotSelector.h"

#include <cmath>

namespace Game::Levels {

SlotSelector::SlotSelector(const Slots::SlotGrid& grid)
{
    for (const auto& column : grid)
        for (Slots::Slot* slot : column) slots.push_back(slot);
}

Slots::Slot* SlotSelector::GetSelectedSlotOrNull(const glm::vec3& worldPosition, float distanceThreshold) const
{
    std::vector<Slots::Slot*> characterSlots;
    for (Slots::Slot* slot : slots)
        if (slot && slot->HasCharacter()) characterSlots.push_back(slot);
    if (characterSlots.empty()) return nullptr;
    Slots::Slot* nearest = GetNearestCharacterSlot(characterSlots, worldPosition);
    // The test covers a square, not a circle: with threshold 0.5 and a character at (2, 3), the
    // point (2.4, 3.4) hits although it is about 0.57 away, while (2.5, 3) misses.
    if (std::fabs(worldPosition.z - float(nearest->z)) < distanceThreshold &&
        std::fabs(worldPosition.x - float(nearest->x)) < distanceThreshold)
        return nearest;
    return nullptr;
}

Slots::Slot* SlotSelector::GetNearestCharacterSlot(const std::vector<Slots::Slot*>& characterSlots,
                                                   const glm::vec3& worldPosition)
{
    Slots::Slot* nearest = nullptr;
    float best = 0.0f;
    for (Slots::Slot* slot : characterSlots) {
        const float d = CalculateDistance(*slot, worldPosition);
        if (!nearest || d < best) {
            nearest = slot;
            best = d;
        }
    }
    return nearest;
}

float SlotSelector::CalculateDistance(const Slots::Slot& characterSlot, const glm::vec3& worldPosition)
{
    const float dx = float(characterSlot.x) - worldPosition.x;
    const float dz = float(characterSlot.z) - worldPosition.z;
    return std::sqrt(dx * dx + dz * dz);
}

} // namespace Game::Levels
