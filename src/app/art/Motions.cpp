/*
 * Turns elapsed time or the main camera's pose into transform changes, one component per motion.
 * Pulse, Bob and Shake work out their pose afresh from a clock, so it does not drift, while Spin
 * adds a small turn to the current rotation. Bob and Shake move about a stored rest position,
 * taken in Start and Play.
 */
#include "app/art/Motions.h"

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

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
    // Runs from 0 to 1 and back, so the object moves to one side of its base only: with period 0.9
    // it is farthest out at 0.45 s.
    const float t = 0.5f - 0.5f * std::cos(time_ / period * TWO_PI);
    GetTransform().SetLocalPosition(base_ + axis * (distance * t));
}

void Spin::Update(float deltaTime)
{
    GetTransform().Rotate(glm::vec3(0, 1, 0), degreesPerSecond * deltaTime, Engine::Space::SELF);
}

void AheadOfCamera::Start()
{
    if (Engine::Camera* camera = Engine::Camera::Main()) {
        const Engine::Transform& c = camera->GetTransform();
        GetTransform().SetPosition(c.Position() + c.Forward() * distance);
    }
}

void Shake::Play()
{
    // A second Play during a shake keeps the old rest position; taking the displaced one would
    // leave the object shifted for good.
    if (!IsShaking()) base_ = GetTransform().LocalPosition();
    time_ = 0.0f;
}

void Shake::Update(float deltaTime)
{
    if (!IsShaking()) return;
    // Clamping makes the last step land on t = 1, where the fading factor is 0 and the object is
    // back at base_.
    time_ = std::min(time_ + deltaTime, duration);
    const float t = duration > 0.0f ? time_ / duration : 1.0f;
    const float offset = std::sin(t * float(swings) * TWO_PI) * distance * (1.0f - t);
    GetTransform().SetLocalPosition(base_ + glm::vec3(offset, 0.0f, 0.0f));
}

void FaceViewerAlongMove::Update(float)
{
    Engine::Camera* camera = Engine::Camera::Main();
    Engine::SceneObject* parent = GetSceneObject().Parent();
    if (!camera || !parent) return;
    const Engine::Transform& eye = camera->GetTransform();
    const glm::vec3 forward = eye.Forward();
    glm::vec3 move = parent->GetTransform().Forward();
    move.y = 0.0f;
    // The move as the viewer sees it: in the plane facing the camera.
    glm::vec3 along = move - forward * glm::dot(move, forward);
    // Looking straight along the move leaves nothing of it in the view plane to normalize, so the
    // viewer's up stands in.
    if (glm::length(along) < 1e-4f) along = eye.Up();
    along = glm::normalize(along);
    const glm::vec3 up = -along, towardsViewer = -forward;
    const glm::quat turn = glm::quat_cast(glm::mat3(glm::cross(up, towardsViewer), up, towardsViewer));
    // Set only on a change: a hand at rest leaves its transform (and so the frame) alone.
    if (GetTransform().Rotation() != turn) GetTransform().SetRotation(turn);

    // Lift it along the line of sight until its lowest point, wherever its tapping takes it, clears the board.
    const glm::vec3 tip = parent->GetTransform().Position();
    const glm::vec3 scale = GetTransform().LossyScale();
    float lowest = tip.y;
    for (const glm::vec3& point : outline) lowest = std::min(lowest, tip.y + (turn * (point * scale)).y);
    // Tapping goes along local y, so it lowers the hand only when that axis points down.
    lowest += std::min(0.0f, up.y) * tapDistance * scale.y;
    glm::vec3 place = tip;
    if (lowest < clearance) {
        const glm::vec3 sight = glm::normalize(eye.Position() - tip);
        // Sliding by shortfall / sight.y raises the hand by the shortfall: 0.1 at sight.y 0.5
        // takes a slide of 0.2. The 0.2 floor limits the slide when the view is nearly level.
        place += sight * ((clearance - lowest) / std::max(sight.y, 0.2f));
    }
    if (glm::distance(GetTransform().Position(), place) > 1e-5f) GetTransform().SetPosition(place);
}

} // namespace App::Art
