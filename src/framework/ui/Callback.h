#pragma once
#include <functional>

namespace Quillon::Data::Events {

// A stored operation by which a component reports completion to whoever started it.
using Callback = std::function<void()>;

} // namespace Quillon::Data::Events
