#include "game/persistence/LevelPack.h"

#include "engine/Error.h"

namespace Game::Persistence {
namespace {
glm::vec4 ColorFrom(const Engine::Json& json, const char* member)
{
    const Engine::Json& value = json.at(member);
    if (!value.is_array() || value.size() != 4) throw Engine::DataError(std::string("pack ") + member + " must be [r, g, b, a]");
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
}
} // namespace

void from_json(const Engine::Json& json, LevelPack& pack)
{
    pack.number = json.at("number").get<std::int32_t>();
    pack.levelCount = json.at("levelCount").get<std::int32_t>();
    pack.starsToUnlock = json.at("starsToUnlock").get<std::int32_t>();
    pack.color = ColorFrom(json, "color");
    pack.inactiveColor = ColorFrom(json, "inactiveColor");
}

} // namespace Game::Persistence
