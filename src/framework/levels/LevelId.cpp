/*
 * Lists packNo and levelNo as the fields of LevelId's JSON record.
 */
#include "framework/levels/LevelId.h"

#include "engine/Json.h"

namespace Quillon::Levels::Core {

MEADOW_JSON_RECORD_SOURCE(LevelId, packNo, levelNo)

} // namespace Quillon::Levels::Core
