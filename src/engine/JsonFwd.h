#pragma once
// For headers that only name the JSON type (a reference, a declared return): the whole JSON header, one of the
// heaviest the house parses, is left to the sources that read or write JSON.
#include <nlohmann/json_fwd.hpp>

namespace Engine {

// Records keep their members in declaration order when written.
using Json = nlohmann::ordered_json;

} // namespace Engine

// Declares reading and writing of a record whose members its source lists with MEADOW_JSON_RECORD_SOURCE; for a
// record that many headers name, so that they need not parse the whole JSON header for it.
#define MEADOW_JSON_RECORD_DECLARED(Type)                                                                              \
    void to_json(::Engine::Json& json, const Type& record);                                                            \
    void from_json(const ::Engine::Json& json, Type& record);
