#pragma once
// For headers that only name the JSON type (a reference, a declared return): the whole JSON header, one of the
// heaviest the house parses, is left to the sources that read or write JSON.
#include <nlohmann/json_fwd.hpp>

namespace Engine {

// Records keep their members in declaration order when written.
using Json = nlohmann::ordered_json;

} // namespace Engine
