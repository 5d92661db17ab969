#pragma once
#include "framework/data/series/Series.h"
#include "framework/data/series/SeriesType.h"

#include <memory>

namespace Quillon::Data::Core {

struct SeriesFactory {
    // Fails with "Invalid series type: " for a value outside SeriesType.
    static std::unique_ptr<Series> Create(SeriesType type);
};

} // namespace Quillon::Data::Core
