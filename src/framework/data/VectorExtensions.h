/*
 * Builds changed vectors without touching the caller's: the vector parameter to be edited is taken
 * by value, so that parameter is itself the copy that gets modified and returned. Calls can
 * therefore be nested, and a result that is ignored has no effect.
 */
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Modified copies of vectors.
namespace Quillon::Data {

inline glm::vec3 WithX(glm::vec3 v, float x) { v.x = x; return v; }
inline glm::vec3 WithY(glm::vec3 v, float y) { v.y = y; return v; }
inline glm::vec3 WithZ(glm::vec3 v, float z) { v.z = z; return v; }
inline glm::vec3 WithXY(glm::vec3 v, float x, float y) { v.x = x; v.y = y; return v; }
inline glm::vec3 WithXY(const glm::vec3& v, const glm::vec2& xy) { return WithXY(v, xy.x, xy.y); }
// Replaces the horizontal position and keeps y, the height.
inline glm::vec3 WithXZ(glm::vec3 v, float x, float z) { v.x = x; v.z = z; return v; }
inline glm::vec3 OffsetX(glm::vec3 v, float dx) { v.x += dx; return v; }
inline glm::vec3 OffsetY(glm::vec3 v, float dy) { v.y += dy; return v; }
inline glm::vec3 OffsetZ(glm::vec3 v, float dz) { v.z += dz; return v; }

inline glm::vec2 WithX(glm::vec2 v, float x) { v.x = x; return v; }
inline glm::vec2 WithY(glm::vec2 v, float y) { v.y = y; return v; }
inline glm::vec2 OffsetX(glm::vec2 v, float dx) { v.x += dx; return v; }
inline glm::vec2 OffsetY(glm::vec2 v, float dy) { v.y += dy; return v; }

// Struct scope keeps this Uniform apart from the one in V2, since overloads cannot differ by
// return type alone.
struct V3 {
    static glm::vec3 Uniform(float value) { return glm::vec3(value); }
};
struct V2 {
    static glm::vec2 Uniform(float value) { return glm::vec2(value); }
};

} // namespace Quillon::Data
