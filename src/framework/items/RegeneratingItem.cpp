/*
 * Guards the item's forwarding methods, which reach their status through Bound and throw until
 * AddStatus was called.
 */
#include "framework/items/RegeneratingItem.h"

#include "engine/Error.h"

namespace Quillon::Items {

RegeneratingItemStatus& RegeneratingItem::Bound() const
{
    if (status == nullptr) throw Engine::ProgrammingError("Regenerating item has no status");
    return *status;
}

} // namespace Quillon::Items
