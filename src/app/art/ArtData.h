#pragma once
#include "engine/JsonFwd.h"

#include <glm/glm.hpp>
#include <string>

namespace App::Art {

// The look's tuning values (colours, animation speeds, effects) from data/config/art.json, read once.
const Engine::Json& ArtConfig();

// A colour member: [r, g, b] or [r, g, b, a] in 0..1. A missing or malformed member is a DataError naming the
// source and the member.
glm::vec4 ReadColor(const Engine::Json& object, const std::string& member, const std::string& source);
float ReadFloat(const Engine::Json& object, const std::string& member, const std::string& source);
// The member object, or a DataError.
const Engine::Json& ReadObject(const Engine::Json& object, const std::string& member, const std::string& source);

} // namespace App::Art
