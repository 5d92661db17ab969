#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Quillon::Data::Core {

// The screen positions of a widget when shown (active) and hidden (inactive).
struct StatePositions {
    glm::vec2 active{0.0f};
    glm::vec2 inactive{0.0f};

    StatePositions() = default;
    // Keeps x and y of each.
    StatePositions(const glm::vec3& active, const glm::vec3& inactive)
        : active(active.x, active.y), inactive(inactive.x, inactive.y)
    {
    }
    StatePositions(const glm::vec2& active, const glm::vec2& inactive) : active(active), inactive(inactive) {}
};

} // namespace Quillon::Data::Core
