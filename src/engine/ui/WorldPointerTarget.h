#pragma once
#include "engine/ui/PointerHandler.h"

#include <glm/glm.hpp>

namespace Engine {
class Camera;
}

namespace Engine::UI {

// Implemented by the component that takes pointers no interface element takes (the level's input plane). The
// event system gives it a pointer that went down outside the interface, and then that pointer's moves and its
// release, wherever they happen. Positions are screen pixels; ScreenToHorizontalPlane turns them into the board.
class WorldPointerTarget {
public:
    virtual ~WorldPointerTarget() = default;

    virtual void OnWorldPointerDown(const PointerEventData& data) = 0;
    virtual void OnWorldPointerMove(const PointerEventData& data) = 0;
    virtual void OnWorldPointerUp(const PointerEventData& data) = 0;

    // Where the camera's ray through the screen point meets the plane y = height (screen size from Device);
    // false when it misses.
    static bool ScreenToHorizontalPlane(const Camera& camera, const glm::vec2& screenPoint, float height,
                                        glm::vec3& hit);
};

} // namespace Engine::UI
