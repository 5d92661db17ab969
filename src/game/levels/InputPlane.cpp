/*
 * Turns screen points into board points and passes them to the input manager, or sends presses to
 * boardPress while that is set. Down and move remember the last point hit, which a later lift off
 * the plane falls back on.
 */
#include "game/levels/InputPlane.h"

#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "game/levels/InputManager.h"

#include <cmath>

namespace Game::Levels {

bool InputPlane::RaycastPlane(const glm::vec2& screenPoint, glm::vec3& hit) const
{
    const Engine::Camera* camera = theCamera ? theCamera.Get() : Engine::Camera::Main();
    if (!camera) return false;
    const glm::vec3 centre = GetTransform().Position();
    if (!ScreenToHorizontalPlane(*camera, screenPoint, centre.y, hit)) return false;
    // The plane is horizontal, so size.y measures depth along z. A size of 100 by 100 accepts hits
    // up to 50 units from the centre on each axis, edges included.
    return std::fabs(hit.x - centre.x) <= size.x * 0.5f && std::fabs(hit.z - centre.z) <= size.y * 0.5f;
}

void InputPlane::OnWorldPointerDown(const Engine::UI::PointerEventData& data)
{
    glm::vec3 hit;
    if (!RaycastPlane(data.position, hit)) return;
    if (boardPress) {
        boardPress(hit);
        return;
    }
    previousPosition = hit;
    if (auto* input = inputManager.Get()) input->PointerDown(hit);
}

void InputPlane::OnWorldPointerMove(const Engine::UI::PointerEventData& data)
{
    if (boardPress) return;
    glm::vec3 hit;
    if (!RaycastPlane(data.position, hit)) return;
    previousPosition = hit;
    // A drag that misses the plane never gets here, so it cannot trigger a move.
    if (auto* input = inputManager.Get()) input->AttemptMoveIfThresholdExceeded(hit, input->moveDistanceThreshold);
}

void InputPlane::OnWorldPointerUp(const Engine::UI::PointerEventData& data)
{
    if (boardPress) return;
    glm::vec3 hit;
    // A finger lifted off the plane counts where it last was on it.
    if (!RaycastPlane(data.position, hit)) hit = previousPosition;
    if (auto* input = inputManager.Get()) input->PointerUp(hit);
}

} // namespace Game::Levels
