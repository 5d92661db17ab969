#pragma once
#include "engine/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace Engine {

// Draws a mesh with a material at its object's world transform. Hidden objects (scale zero) draw nothing.
class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
};

} // namespace Engine
