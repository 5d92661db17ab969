/*
 * Moves a creature's parts each frame as sine offsets from the pose they had when added, so no
 * error builds up over time. Update reads the Animator's cycle, flag and trigger, eases a 0..1
 * blend between idle and moving, poses the parts by it, and last sets the whole body's scale for
 * the squash.
 */
#include "app/art/CreaturePoser.h"

#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

namespace App::Art {

namespace {
constexpr float TWO_PI = 6.28318530718f;
}

void CreaturePoser::AddPart(Engine::SceneObject& object, const PartMotion& motion)
{
    PosedPart part;
    part.object = &object;
    part.basePosition = object.GetTransform().LocalPosition();
    part.baseRotation = object.GetTransform().LocalRotation();
    part.motion = motion;
    parts.push_back(part);
}

Engine::Animator* CreaturePoser::FindAnimator()
{
    if (!animator_) animator_ = GetComponentInParent<Engine::Animator>();
    return animator_.Get();
}

void CreaturePoser::Update(float deltaTime)
{
    Engine::Animator* animator = FindAnimator();
    const bool moving = animator && animator->GetBool("moving");
    if (animator && animator->ConsumeTrigger("bouncedOn")) squash_ = 0.0f;
    const float idlePhase = animator ? animator->NormalizedTime() * TWO_PI : 0.0f;

    // With a blendTime of 0.12 a frame of 0.03 s moves the blend by 0.25; a blendTime of 0
    // switches at once.
    const float step = blendTime > 0.0f ? deltaTime / blendTime : 1.0f;
    moving_ = std::clamp(moving_ + (moving ? step : -step), 0.0f, 1.0f);
    // The phase runs on while the blend fades out and resets once it reaches 0. It wraps after 64
    // cycles, where whole move frequencies meet without a jump.
    if (moving_ > 0.0f && moveCycle > 0.0f) movePhase_ = std::fmod(movePhase_ + deltaTime / moveCycle * TWO_PI, TWO_PI * 64.0f);
    else movePhase_ = 0.0f;

    for (PosedPart& part : parts) {
        Engine::SceneObject* object = part.object.Get();
        if (!object) continue;
        const PartMotion& m = part.motion;
        const float idle = std::sin(idlePhase * m.idleFrequency + m.phase);
        const float move = std::sin(movePhase_ * m.moveFrequency + m.phase);
        const float degrees = m.idleDegrees * idle * (1.0f - moving_) + (m.moveDegrees * move + m.moveHoldDegrees) * moving_;
        const float shift = m.idleShift * idle * (1.0f - moving_) + m.moveShift * move * moving_;
        Engine::Transform& t = object->GetTransform();
        t.SetLocalPosition(part.basePosition + m.shift * shift);
        t.SetLocalRotation(part.baseRotation * glm::angleAxis(glm::radians(degrees), m.axis));
    }

    float squash = 0.0f;
    if (squash_ >= 0.0f) {
        squash_ += deltaTime;
        if (squash_ >= squashDuration) squash_ = -1.0f;
        else squash = std::sin(squash_ / squashDuration * 3.14159265f) * squashDepth;
    }
    // At full squash with a depth of 0.35 the height drops to 0.65 and the width grows to 1.175.
    GetTransform().SetLocalScale(glm::vec3(1.0f + squash * 0.5f, 1.0f - squash, 1.0f + squash * 0.5f) * scale);
}

} // namespace App::Art
