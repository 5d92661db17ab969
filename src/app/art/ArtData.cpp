#include "app/art/ArtData.h"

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
    auto it = object.find(member);
    if (it == object.end() || !it->is_array() || (it->size() != 3 && it->size() != 4))
        throw Engine::DataError(source + ": \"" + member + "\" must be a colour [r, g, b] or [r, g, b, a]");
    glm::vec4 color(1.0f);
    for (std::size_t i = 0; i < it->size(); ++i) {
        if (!(*it)[i].is_number()) throw Engine::DataError(source + ": \"" + member + "\" must hold numbers");
        color[int(i)] = (*it)[i].get<float>();
    }
    return color;
}

float ReadFloat(const Engine::Json& object, const std::string& member, const std::string& source)
{
    auto it = object.find(member);
    if (it == object.end() || !it->is_number()) throw Engine::DataError(source + ": \"" + member + "\" must be a number");
    return it->get<float>();
}

const Engine::Json& ReadObject(const Engine::Json& object, const std::string& member, const std::string& source)
{
    auto it = object.find(member);
    if (it == object.end() || !it->is_object())
        throw Engine::DataError(source + ": \"" + member + "\" must be an object");
    return *it;
}

} // namespace App::Art
