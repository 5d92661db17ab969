/*
 * Keeps the charge count and the depletion time in step: using the last charge stamps the time,
 * the refill moment is computed from it, and TopUp clears it.
 */
#include "framework/items/RegeneratingItemStatus.h"

#include "engine/Error.h"
#include "engine/Json.h"
#include "framework/items/Times.h"

namespace Quillon::Items {

MEADOW_JSON_RECORD_SOURCE(RegeneratingItemStatus, remaining, depletionTime)

void RegeneratingItemStatus::Consume()
{
    if (remaining <= 0) throw Engine::ProgrammingError("Consumable already depleted");
    remaining -= 1;
    if (remaining == 0) SetDepletedNow();
}

void RegeneratingItemStatus::SetDepletedNow()
{
    if (remaining != 0) throw Engine::ProgrammingError("Consumable not actually depleted");
    depletionTime = Data::Time::Times::Now();
}

std::int64_t RegeneratingItemStatus::GetRegenerationTime(std::int64_t regenerationIntervalSeconds) const
{
    if (depletionTime == 0) throw Engine::ProgrammingError("Regeneration time not available when there is no depleted time");
    // The interval is converted to ticks first: 30 seconds adds 300,000,000.
    return depletionTime + regenerationIntervalSeconds * Data::Time::Times::TICKS_PER_SECOND;
}

void RegeneratingItemStatus::TopUp(std::int32_t capacity)
{
    remaining = capacity;
    // Zero means no depletion, so GetRegenerationTime throws again until the next one.
    depletionTime = 0;
}

} // namespace Quillon::Items
