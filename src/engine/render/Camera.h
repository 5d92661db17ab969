#pragma once
#include "engine/Component.h"

#include <glm/glm.hpp>

namespace Engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    // Where the ray meets the horizontal plane y = height; false when it runs parallel or away from it.
    bool IntersectHorizontalPlane(float height, glm::vec3& hit) const;
};

// A perspective camera looking along its object's forward (+z) axis.
class Camera : public Component {
public:
    float fieldOfView = 40.0f; // vertical, degrees
    float nearPlane = 0.1f;
    float farPlane = 200.0f;
    glm::vec4 clearColor{0.55f, 0.75f, 0.9f, 1.0f};

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    // Screen pixels with (0, 0) at the top left.
    Ray ScreenPointToRay(const glm::vec2& screenPoint, const glm::vec2& screenSize) const;
    glm::vec2 WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screenSize) const;

    static Camera* Main();
    void MakeMain();

protected:
    void OnDestroy() override;
};

// The scene's sun: a directional light plus an ambient term.
class Light : public Component {
public:
    glm::vec3 direction{-0.4f, -1.0f, 0.6f};
    glm::vec3 color{1.0f, 0.97f, 0.9f};
    glm::vec3 ambient{0.45f, 0.47f, 0.5f};
};

} // namespace Engine
