/*
 * Selects which index order SeriesFactory builds, by fixed integer value.
 */
#pragma once

namespace Quillon::Data::Core {

enum class SeriesType : int { SEQUENTIAL = 0, BOUNCE = 1, RANDOM = 2, RANDOM_NO_REPEAT = 3 };

} // namespace Quillon::Data::Core
