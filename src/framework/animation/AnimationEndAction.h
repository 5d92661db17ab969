#pragma once
#include <cstdint>

namespace Engine {
class Component;
}

namespace Quillon::Animation {

// What an animation does to its object or itself when it has finished.
enum class AnimationEndAction : std::int32_t {
    NONE = 0,
    DESTROY_GAME_OBJECT = 1,
    DESTROY_COMPONENT = 2,
    DEACTIVATE_GAME_OBJECT = 3,
    DISABLE_COMPONENT = 4,
};

// Carries out the action on the component's scene object or on the component. Destruction happens at the end of
// the frame, as everywhere in the framework, so the frame in progress finishes with the object in place.
void PerformEndAction(Engine::Component& component, AnimationEndAction action);

} // namespace Quillon::Animation
