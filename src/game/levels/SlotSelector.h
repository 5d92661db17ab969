#pragma once
#include "game/slots/Slot.h"

#include <glm/vec3.hpp>
#include <vector>

namespace Game::Levels {

// Finds the creature cell nearest to a touched point of the board. Made for each board.
class SlotSelector {
public:
    // Column by column: cell (x, z) at index x * rows + z.
    explicit SlotSelector(const Slots::SlotGrid& grid);

    // The nearest character's cell if the point lies within the threshold of it on both axes (strictly).
    Slots::Slot* GetSelectedSlotOrNull(const glm::vec3& worldPosition, float distanceThreshold) const;
    // On equal distances the earlier cell (smaller x, then smaller z) wins. The list must not be empty.
    static Slots::Slot* GetNearestCharacterSlot(const std::vector<Slots::Slot*>& characterSlots,
                                                const glm::vec3& worldPosition);
    // Distance in the horizontal plane; the height is ignored.
    static float CalculateDistance(const Slots::Slot& characterSlot, const glm::vec3& worldPosition);

    const std::vector<Slots::Slot*>& GetSlots() const { return slots; }

private:
    std::vector<Slots::Slot*> slots;
};

} // namespace Game::Levels
