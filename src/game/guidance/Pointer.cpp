/*
 * Moves a pointer again and again from a cell to its neighbour to show a move, and shrinks it away
 * when it is no longer wanted. DisplayNextMove, StartRemoving and RemoveInstantly choose the
 * state, and Update does the work of that state each frame. The clearTrail flag links them:
 * whoever makes the pointer jump sets it, and the end of Update acts on it and resets it.
 */
#include "game/guidance/Pointer.h"

#include "engine/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailEmitter.h"
#include "engine/render/Camera.h"
#include "framework/data/Direction.h"
#include "game/solutions/SolutionMove.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace Game::Guidance {

using Quillon::Data::Curves::Curve;
using Quillon::Timers::ProgressTimer;

void Pointer::Awake()
{
    optionalTrail = GetSceneObject().GetComponentInChildren<Engine::TrailEmitter>(true);
    optionalParticles = GetSceneObject().GetComponentInChildren<Engine::ParticleSystem>(true);
    // Remembers the configured rate, because Update overwrites the live one with 0 whenever the
    // trail is cleared.
    if (auto* particles = optionalParticles.Get()) emissionRate = particles->emissionRateOverDistance;
    EnsureTimers();
    mainCamera = Engine::Camera::Main();
    // The state starts INACTIVE with the component: on an object that starts inactive this runs later, after
    // a glide may already have been asked for.
}

// Can be called any number of times and keeps existing timers. The entry points call it first
// because they may run before Awake.
void Pointer::EnsureTimers()
{
    if (!animationTimer) animationTimer = ProgressTimer::Instant(animationDuration, Curve::LINEAR);
    if (!removalTimer) removalTimer = ProgressTimer::Instant(removalDuration, Curve::SINE_OUT);
}

void Pointer::DisplayNextMove(const Solutions::SolutionMove& move)
{
    EnsureTimers();
    const auto& direction = *move.direction;
    // A move at x 2, z 3 in direction (1, 0) glides from (2, offsetY, 3) to (3, offsetY, 3).
    fromPosition = glm::vec3(float(move.x), offsetY, float(move.z));
    toPosition = glm::vec3(float(move.x + direction.x), offsetY, float(move.z + direction.z));
    GetTransform().SetPosition(fromPosition);
    // Without free rotation only the axis matters, so opposite directions look the same.
    if (freeRotation) GetTransform().SetRotation(direction.ToRotation());
    else GetTransform().SetRotation(glm::angleAxis(glm::radians(direction.z != 0 ? 90.0f : 0.0f), glm::vec3(0, 1, 0)));
    state = State::ANIMATING;
    clearTrail = true;
    animationTimer->Restart();
    removalTimer->Restart();
}

void Pointer::StartRemoving()
{
    EnsureTimers();
    // Shrinks from the current size, which may be anywhere on the scaling curve. Reading x is
    // enough because Update scales all axes alike.
    removalStartScale = GetTransform().LocalScale().x;
    removalTimer->Restart();
    state = State::REMOVING;
}

void Pointer::RemoveInstantly()
{
    ScaleToZero();
    state = State::INACTIVE;
}

void Pointer::Update(float deltaTime)
{
    EnsureTimers();
    if (state == State::REMOVING) {
        removalTimer->Update(deltaTime);
        const float scale = removalStartScale + (0.0f - removalStartScale) * removalTimer->GetProgress();
        GetTransform().SetLocalScale(glm::vec3(scale));
        if (removalTimer->IsDone()) state = State::INACTIVE;
    } else if (state == State::ANIMATING) {
        float dt = deltaTime;
        // Carries time past the end of one glide into the next, so the rhythm does not depend on
        // the frame rate. With a duration of 1, a frame that reaches 1.15 restarts the glide and
        // advances it by 0.15.
        for (;;) {
            animationTimer->Update(dt);
            const float p = animationTimer->GetProgress();
            // The clamp keeps an overshooting curve between the two cells; the scale is left free
            // to overshoot.
            const float f = std::clamp(movementCurve.Evaluate(p), 0.0f, 1.0f);
            const float s = scalingCurve.Evaluate(p);
            glm::vec3 position = fromPosition + (toPosition - fromPosition) * f;
            if (Engine::Camera* camera = mainCamera.Get())
                position -= camera->GetTransform().Forward() * offsetTowardsCamera;
            GetTransform().SetPosition(position);
            GetTransform().SetLocalScale(glm::vec3(s));
            if (!animationTimer->IsDone()) break;
            dt = animationTimer->GetSpillTime();
            animationTimer->Restart();
            clearTrail = true;
        }
    }
    // Emission pauses for the frame of a jump, otherwise a streak would join the end of one glide
    // to the start of the next. The following frame turns it on again.
    if (auto* trail = optionalTrail.Get()) trail->emitting = !clearTrail;
    if (auto* particles = optionalParticles.Get()) particles->emissionRateOverDistance = clearTrail ? 0.0f : emissionRate;
    if (clearTrail) {
        if (auto* trail = optionalTrail.Get()) trail->Clear();
        clearTrail = false;
    }
}

} // namespace Game::Guidance
