#pragma once
#include "engine/Template.h"
#include "engine/render/Mesh.h"

#include <glm/vec4.hpp>
#include <memory>
#include <string>

namespace Game::Assets {

// One visual theme of the board and the level buttons.
struct Theme {
    std::string name;
    // A board cell with its platform tile as first child.
    Engine::Template slotTemplate;
    Engine::Template wallTemplate;
    Engine::Template environmentParticles;
    glm::vec4 levelButtonColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<Engine::Material> backgroundMaterial;
};

} // namespace Game::Assets
