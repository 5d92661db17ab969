#pragma once
#include "engine/ui/Graphic.h"

#include <glm/glm.hpp>

#include <memory>

namespace Engine {
struct Texture;
}

namespace Engine::UI {

// A coloured rectangle, optionally textured. A sprite is a texture plus the part of it to show.
class Image : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    // The sprite's part of the texture in normalised coordinates (x, y, width, height), y from the top row.
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    // Keep the sprite's aspect ratio inside the rectangle (letterboxed) instead of stretching it.
    bool preserveAspect = false;
};

} // namespace Engine::UI
