#include "engine/Json.h"

#include "engine/Error.h"

namespace Engine::JsonText {

Json Parse(const std::string& text, const std::string& sourceName)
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

} // namespace Engine::JsonText
