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
    // Opaque geometry that stays where it is while a level plays (walls, the backdrop). The renderer keeps a
    // picture of all of it and copies that into each frame for as long as none of it and the camera change.
    bool staticGeometry = false;
};

} // namespace Engine
