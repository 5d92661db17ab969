#pragma once
#include "engine/Error.h"
#include "engine/JsonFwd.h"

#include <nlohmann/json.hpp>
#include <string>

namespace Engine {

namespace JsonText {
// Parses a JSON text; a malformed one is a DataError naming its source.
inline Json Parse(const std::string& text, const std::string& sourceName)
{
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors, and also numbers too large for a double (out_of_range 406) and invalid UTF-8.
        std::string what = e.what();
        auto colon = what.find("parse error");
        throw DataError(sourceName + ": not valid JSON (" + (colon == std::string::npos ? what : what.substr(colon)) + ")");
    }
}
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
