/*
 * Parses config/art.json once and hands out typed members of it, turning parse errors and wrongly
 * typed members into DataErrors that name where they arose. Callers narrow ArtConfig() with
 * ReadObject, then read colours and floats from the result.
 */
#include "app/art/ArtData.h"

#include "engine/ConfigReader.h"
#include "engine/Error.h"
#include "engine/Resources.h"

namespace App::Art {

const Engine::Json& ArtConfig()
{
    static const Engine::Json config = [] {
        const std::string path = "config/art.json";
        try {
            return Engine::Json::parse(Engine::Resources::LoadTextOrFail(path));
        } catch (const Engine::Json::exception& e) {
            throw Engine::DataError(path + ": " + e.what());
        }
    }();
    return config;
}

glm::vec4 ReadColor(const Engine::Json& object, const std::string& member, const std::string& source)
{
    return Engine::ConfigReader(object, source).Color(member);
}

float ReadFloat(const Engine::Json& object, const std::string& member, const std::string& source)
{
    return Engine::ConfigReader(object, source).Float(member);
}

// The result refers into the given object, so it lives only as long as that object does.
const Engine::Json& ReadObject(const Engine::Json& object, const std::string& member, const std::string& source)
{
    auto it = object.find(member);
    if (it == object.end() || !it->is_object())
        throw Engine::DataError(source + ": \"" + member + "\" must be an object");
    return *it;
}

} // namespace App::Art
