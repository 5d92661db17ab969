#pragma once
#include "engine/JsonFwd.h"

#include <nlohmann/json.hpp>
#include <string>

namespace Engine {

namespace JsonText {
// Parses a JSON text; a malformed one is a DataError naming its source.
Json Parse(const std::string& text, const std::string& sourceName);
// Compact text, as the game writes its records.
inline std::string Compact(const Json& json) { return json.dump(); }
} // namespace JsonText

} // namespace Engine

// Declares reading and writing of a record by its public field names, in the order given. Members the text lacks
// keep their default value; members the record lacks are ignored; enumerations travel as integers.
#define MEADOW_JSON_RECORD(Type, ...)                                                                                  \
    template <typename BasicJsonType,                                                                                  \
              nlohmann::detail::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>          \
    void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t)                                          \
    {                                                                                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                                       \
    }                                                                                                                  \
    template <typename BasicJsonType,                                                                                  \
              nlohmann::detail::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>          \
    void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t)                                        \
    {                                                                                                                  \
        Type nlohmann_json_default_obj;                                                                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))                        \
    }

// The source's half of MEADOW_JSON_RECORD_DECLARED: the same reading and writing as MEADOW_JSON_RECORD, for the
// house's JSON type.
#define MEADOW_JSON_RECORD_SOURCE(Type, ...)                                                                           \
    void to_json(::Engine::Json& nlohmann_json_j, const Type& nlohmann_json_t)                                         \
    {                                                                                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                                       \
    }                                                                                                                  \
    void from_json(const ::Engine::Json& nlohmann_json_j, Type& nlohmann_json_t)                                       \
    {                                                                                                                  \
        Type nlohmann_json_default_obj;                                                                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))                        \
    }
