#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Game::Coins {

// Where an element stands when active and when inactive; built from 3-D positions, keeping x and y.
struct StatePositions {
    glm::vec2 active{0.0f};
    glm::vec2 inactive{0.0f};

    static StatePositions Of(const glm::vec3& activePosition, const glm::vec3& inactivePosition)
    {
        return {{activePosition.x, activePosition.y}, {inactivePosition.x, inactivePosition.y}};
    }
};

} // namespace Game::Coins
