/*
 * Recomputes scale and position from a wrapped clock in Pulse and Bob, so no offset builds up
 * between frames, while Spin adds its turn to the present rotation.
 */
#include "app/art/Motions.h"

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace App::Art {

namespace {
constexpr float TWO_PI = 6.28318530718f;
}

void Pulse::Update(float deltaTime)
{
    time_ = std::fmod(time_ + deltaTime, period > 0.0f ? period : 1.0f);
    const float s = 1.0f + amount * std::sin(time_ / period * TWO_PI);
    GetTransform().SetLocalScale(glm::vec3(s));
}

void Bob::Update(float deltaTime)
{
    time_ = std::fmod(time_ + deltaTime, period > 0.0f ? period : 1.0f);
    // Runs from 0 to 1 and back: with period 0.9, time 0.45 gives 0.5 + 0.5 = 1.
    const float t = 0.5f - 0.5f * std::cos(time_ / period * TWO_PI);
    GetTransform().SetLocalPosition(base_ + axis * (distance * t));
}

void Spin::Update(float deltaTime)
{
    GetTransform().Rotate(glm::vec3(0, 1, 0), degreesPerSecond * deltaTime, Engine::Space::SELF);
}

void AheadOfCamera::Start()
{
    // Without a main camera the object stays put.
    if (Engine::Camera* camera = Engine::Camera::Main()) {
        const Engine::Transform& c = camera->GetTransform();
        GetTransform().SetPosition(c.Position() + c.Forward() * distance);
    }
}

} // namespace App::Art
