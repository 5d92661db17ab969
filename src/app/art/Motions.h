#pragma once
#include "engine/Component.h"
#include "engine/Transform.h"

#include <glm/glm.hpp>

namespace App::Art {

// Small endless motions of markers and pointers; each drives its own object's local transform.

// Breathes the local scale between 1 - amount and 1 + amount.
class Pulse : public Engine::Component {
public:
    float period = 1.0f;
    float amount = 0.08f;

protected:
    void Update(float deltaTime) override;

private:
    float time_ = 0.0f;
};

// Moves along an axis and back (a pointer's tapping).
class Bob : public Engine::Component {
public:
    glm::vec3 axis{0, 1, 0};
    float period = 0.9f;
    float distance = 0.12f;

protected:
    void Start() override { base_ = GetTransform().LocalPosition(); }
    void Update(float deltaTime) override;

private:
    glm::vec3 base_{0.0f};
    float time_ = 0.0f;
};

// Turns about the local up axis at a steady rate.
class Spin : public Engine::Component {
public:
    float degreesPerSecond = 30.0f;

protected:
    void Update(float deltaTime) override;
};

// Places its object a distance ahead of the main camera when it starts (effects spawned at the camera).
class AheadOfCamera : public Engine::Component {
public:
    float distance = 6.0f;

protected:
    void Start() override;
};

} // namespace App::Art
