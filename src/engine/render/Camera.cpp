/*
 * Builds left-handed view and projection matrices from the object's transform and the lens fields,
 * and uses them to convert between screen pixels and world space. A single pointer, shared by all
 * cameras, records which one is the main camera.
 */
#include "engine/render/Camera.h"

#include "engine/SceneObject.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {
Camera* mainCamera = nullptr;
}

bool Ray::IntersectHorizontalPlane(float height, glm::vec3& hit) const
{
    // A nearly level ray would divide by almost zero below.
    if (std::fabs(direction.y) < 1e-6f) return false;
    float t = (height - origin.y) / direction.y;
    if (t < 0.0f) return false;
    hit = origin + direction * t;
    return true;
}

glm::mat4 Camera::ViewMatrix() const
{
    const Transform& t = GetTransform();
    glm::vec3 eye = t.Position();
    return glm::lookAtLH(eye, eye + t.Forward(), t.Up());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const
{
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint, const glm::vec2& screenSize) const
{
    float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
    // Pixel rows grow downwards but normalised y grows upwards, hence the flip: on an 800 by 600
    // screen (0, 0) becomes (-1, 1) and (400, 300) becomes (0, 0).
    glm::vec2 ndc{2.0f * screenPoint.x / screenSize.x - 1.0f, 1.0f - 2.0f * screenPoint.y / screenSize.y};
    glm::mat4 inverse = glm::inverse(ProjectionMatrix(aspect) * ViewMatrix());
    // Depths -1 and 1 are the near and far planes of the NO projection, so the ray starts on the
    // near plane.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}

glm::vec2 Camera::WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screenSize) const
{
    float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
    glm::vec4 clip = ProjectionMatrix(aspect) * ViewMatrix() * glm::vec4(world, 1.0f);
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {(ndc.x + 1.0f) * 0.5f * screenSize.x, (1.0f - ndc.y) * 0.5f * screenSize.y};
}

Camera* Camera::Main() { return mainCamera; }
void Camera::MakeMain() { mainCamera = this; }
void Camera::OnDestroy()
{
    // Another camera may have taken over since, and it must stay main.
    if (mainCamera == this) mainCamera = nullptr;
}

} // namespace Engine
