/*
 * Runs a batch of particles: StartFlow creates them all at once with staggered delays, and Update
 * advances them every frame and empties the list when all are done. That list is also the running
 * state that IsRunning reads.
 */
#include "framework/particles/ParticleFlow.h"

#include "engine/Error.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "framework/data/curves/Curve.h"

#include <algorithm>

namespace Quillon::Particles {

void ParticleFlow::StartFlow(Engine::SceneObject& origin, int count)
{
    // Checked before the clean-up, so a bad count leaves a running flow alone; a count of 1 would
    // also make the divisor below zero.
    if (count < 2) throw Engine::ProgrammingError("Count must be at least 2");
    CleanUp();
    particles_.clear();
    particles_.reserve(static_cast<std::size_t>(count));
    // With 5 particles and a spawnDuration of 1 the delays are 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i < count; ++i) particles_.push_back(CreateParticle(origin, spawnDuration / float(count - 1) * float(i)));
}

FlowParticle ParticleFlow::CreateParticle(Engine::SceneObject& origin, float delay)
{
    glm::vec3 from = origin.GetTransform().Position();
    // Without a destination the distance is 0, so there is no swerve either.
    glm::vec3 to = destination ? destination->GetTransform().Position() : from;
    float d = glm::length(glm::vec2(to.x - from.x, to.y - from.y));
    glm::vec2 r = Engine::Random::InsideUnitCircle();
    glm::vec3 originOffset(d * originMaxOffsetMultiplier * r.x, d * originMaxOffsetMultiplier * r.y, 0.0f);
    std::optional<Timers::ProgressTimer> delayTimer;
    if (delay > 0.0f) delayTimer = Timers::ProgressTimer::Instant(delay, Data::Curves::Curve::LINEAR);
    return FlowParticle(particleTemplate, GetSceneObject(), from, destination.Get(), std::move(delayTimer),
                        &transformationDefinitions, originOffset, originOffsetCurve.CreateTimer(),
                        mainMovementCurve.CreateTimer());
}

void ParticleFlow::CleanUp()
{
    // The ended particles stay listed until StartFlow or the next Update clears them.
    for (auto& particle : particles_) particle.EnsureDestroyed();
}

void ParticleFlow::Update(float deltaTime)
{
    if (particles_.empty()) return;
    bool allDone = true;
    // Every particle every frame, even after one reports done, so none loses time.
    for (auto& particle : particles_) allDone = particle.Update(deltaTime) && allDone;
    if (allDone) particles_.clear();
}

} // namespace Quillon::Particles
