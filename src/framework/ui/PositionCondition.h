#pragma once
#include "engine/Ref.h"

#include <glm/glm.hpp>

namespace Engine {
class SceneObject;
}

namespace Quillon::UI::Core {

// A shift that depends on whether another object is switched on (its own active flag).
struct PositionCondition {
    Engine::Ref<Engine::SceneObject> watchedObject;
    glm::vec2 activeDelta{0.0f};
    glm::vec2 inactiveDelta{0.0f};
};

} // namespace Quillon::UI::Core
