/*
 * Casts the camera's ray through a screen pixel, using the device's current screen size, and
 * intersects it with a horizontal plane.
 */
#include "engine/ui/WorldPointerTarget.h"

#include "engine/input/Device.h"
#include "engine/render/Camera.h"

namespace Engine::UI {

bool WorldPointerTarget::ScreenToHorizontalPlane(const Camera& camera, const glm::vec2& screenPoint, float height,
                                                 glm::vec3& hit)
{
    return camera.ScreenPointToRay(screenPoint, Device::ScreenSize()).IntersectHorizontalPlane(height, hit);
}

} // namespace Engine::UI
