/*
 * Simulates a particle emitter: each step ages and moves the live particles, then spawns new ones
 * from bursts, from the rate over time and from the distance travelled. Play resets the cycle
 * clock and the accumulators, and Simulate advances them, carrying fractions of a particle over
 * from frame to frame. All spawning ends in Spawn, which enforces maxParticles. The end of a cycle
 * without looping is marked by cycleOver_, while playing_ stays set until the last particle has
 * died; after that the scene object may be removed.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Accepts the ends in either order, so {3, 2} draws between 2 and 3. Equal ends take nothing from
// the generator, which matters for the sequence a seeded system produces.
float Pick(RandomGenerator& random, const ParticleRange& range)
{
    return range.min == range.max ? range.min : random.Range(std::min(range.min, range.max), std::max(range.min, range.max));
}

// A unit vector within `spreadDegrees` of `axis`, uniform over that cap of the sphere.
glm::vec3 DirectionInCone(RandomGenerator& random, glm::vec3 axis, float spreadDegrees)
{
    float length = glm::length(axis);
    // A zero axis cannot be normalised, so it falls back to straight up.
    axis = length > 0.0f ? axis / length : glm::vec3(0.0f, 1.0f, 0.0f);
    float spread = glm::radians(std::clamp(spreadDegrees, 0.0f, 180.0f));
    // Equal steps in the cosine cover equal areas of a sphere, which makes the spread uniform;
    // drawing the angle itself would crowd directions around the axis. A spread of 180 gives
    // cosines from -1 to 1, the whole sphere, and 0 gives the axis alone.
    float cosTheta = random.Range(std::cos(spread), 1.0f);
    // The max keeps a rounding error from putting a negative number under the root.
    float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    float phi = random.Range(0.0f, 6.2831855f);
    // The helper must not be parallel to the axis, or the cross product would vanish and
    // normalising it would give no direction.
    glm::vec3 helper = std::abs(axis.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    glm::vec3 u = glm::normalize(glm::cross(helper, axis));
    glm::vec3 v = glm::cross(axis, u);
    return axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
}

} // namespace

void ParticleSystem::Start()
{
    // At start rather than on waking, so that a system configured after it was added still plays as configured.
    if (playOnAwake && !everPlayed_) Play();
}

void ParticleSystem::Update(float deltaTime) { Simulate(deltaTime); }

// Resets the clock and the carried fractions but leaves live particles alone, so a restart plays
// over those still in flight.
void ParticleSystem::Play()
{
    playing_ = true;
    everPlayed_ = true;
    cycleOver_ = false;
    time_ = 0.0f;
    rateAccumulator_ = 0.0f;
    distanceAccumulator_ = 0.0f;
    // Forgets the old position, so a move made before this call does not count as distance
    // travelled.
    hasLastPosition_ = false;
    // Simulate leaves out the start of its time window, so bursts at time 0 have to be emitted
    // here.
    if (emissionEnabled_) EmitBursts(-1.0f, 0.0f);
}

void ParticleSystem::Stop(bool clear)
{
    playing_ = false;
    if (clear) Clear();
}

glm::vec3 ParticleSystem::EmitterPosition() const
{
    // In local space the particles are stored relative to the object, so the emitter sits at the
    // origin.
    return simulationSpace == ParticleSimulationSpace::WORLD ? GetTransform().Position() : glm::vec3(0.0f);
}

void ParticleSystem::Emit(int count)
{
    glm::vec3 at = EmitterPosition();
    for (int i = 0; i < count; ++i) Spawn(at);
}

void ParticleSystem::Spawn(const glm::vec3& emitterPosition)
{
    // A full system drops the new particle; it is not queued for when room appears.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    glm::vec3 offset(0.0f);
    switch (shape) {
    case ParticleShape::POINT: break;
    case ParticleShape::SPHERE: {
        glm::vec3 d = DirectionInCone(random_, glm::vec3(0, 1, 0), 180.0f);
        // Volume grows with the cube of the radius, so the cube root fills the ball evenly: a draw
        // of 0.125 lands at half the radius.
        offset = d * (radius * std::cbrt(random_.Value()));
        break;
    }
    case ParticleShape::BOX:
        // The box is centred on the emitter: a size of 6 gives offsets from -3 to 3.
        offset = glm::vec3(random_.Range(-0.5f, 0.5f) * boxSize.x, random_.Range(-0.5f, 0.5f) * boxSize.y,
                           random_.Range(-0.5f, 0.5f) * boxSize.z);
        break;
    }
    glm::vec3 velocity = DirectionInCone(random_, direction, spreadAngle) * Pick(random_, startSpeed);
    if (simulationSpace == ParticleSimulationSpace::WORLD) {
        // The shape and the direction turn and scale with the object.
        const Transform& t = GetTransform();
        glm::quat rotation = t.Rotation();
        // Scale comes before rotation so that it acts along the object's own axes. The velocity
        // below is only turned, so scaling the object does not change the speed.
        offset = rotation * (offset * t.LossyScale());
        velocity = rotation * velocity;
    }
    p.position = emitterPosition + offset;
    p.velocity = velocity;
    // One draw serves all four channels, so the colour lies on the line between the two and does
    // not mix each channel separately.
    float mix = random_.Value();
    p.startColor = startColorA + (startColorB - startColorA) * mix;
    p.color = p.startColor;
    p.startSize = Pick(random_, startSize);
    p.size = p.startSize;
    p.rotation = Pick(random_, startRotation);
    p.angularVelocity = Pick(random_, angularVelocity);
    // The small minimum keeps a lifetime of zero or less from reaching the division by lifetime in
    // NormalizedAge.
    p.lifetime = std::max(Pick(random_, startLifetime), 1e-4f);
    particles_.push_back(p);
}

// The window leaves out from and includes to, so adjoining windows emit a burst on their shared
// edge once.
void ParticleSystem::EmitBursts(float from, float to)
{
    glm::vec3 at = EmitterPosition();
    for (const auto& burst : bursts)
        if (burst.time > from && burst.time <= to)
            for (int i = 0; i < burst.count; ++i) Spawn(at);
}

void ParticleSystem::Simulate(float deltaTime)
{
    if (deltaTime < 0.0f) deltaTime = 0.0f;

    // Age and move the live particles first, so the ones spawned below start fresh.
    float dragFactor = std::max(0.0f, 1.0f - drag * deltaTime);
    // Survivors are moved down over the dead in the same pass, which keeps their order; the resize
    // after the loop cuts off the remainder.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += deltaTime;
        if (p.age >= p.lifetime) continue;
        // Velocity is updated before position, so the move uses the new speed. With a drag of 0.5
        // and a step of 0.1 the factor is 0.95.
        p.velocity = (p.velocity + gravity * deltaTime) * dragFactor;
        p.position += p.velocity * deltaTime;
        p.rotation += p.angularVelocity * deltaTime;
        float t = p.NormalizedAge();
        // Computed from the start colour each time, so the fade does not compound: an end alpha
        // multiplier of 0 gives half the start alpha at mid-life.
        p.color = p.startColor * (glm::vec4(1.0f) + (endColorMultiplier - glm::vec4(1.0f)) * t);
        p.size = p.startSize * (1.0f + (endSizeMultiplier - 1.0f) * t);
        particles_[kept++] = p;
    }
    particles_.resize(kept);

    glm::vec3 position = GetTransform().Position();
    // Without an earlier position the distance is zero. The position is stored even while not
    // emitting, so switching emission on does not count the way travelled before.
    glm::vec3 previous = hasLastPosition_ ? lastPosition_ : position;
    lastPosition_ = position;
    hasLastPosition_ = true;

    if (IsEmitting()) {
        float from = time_;
        float to = time_ + deltaTime;
        float cycle = std::max(duration, 1e-4f);
        // Bursts of every cycle boundary crossed in this step.
        while (to > cycle && looping) {
            // With a cycle of 5, a clock of 4.9 and a step of 0.3, this emits the bursts after 4.9
            // up to 5, then those at time 0, and the call after the loop covers 0 to 0.2.
            EmitBursts(from, cycle);
            from = 0.0f;
            to -= cycle;
            EmitBursts(-1.0f, 0.0f);
        }
        if (!looping && to >= cycle) {
            EmitBursts(from, cycle);
            // Stops emission from the next step on; the rate and distance emission below still run
            // for this one.
            cycleOver_ = true;
        } else {
            EmitBursts(from, to);
        }
        time_ = std::min(to, cycle);

        glm::vec3 emitter = EmitterPosition();
        // Fractions carry over: a rate of 10 and a step of 0.25 add 2.5, so two particles spawn
        // now and 0.5 waits.
        rateAccumulator_ += std::max(0.0f, emissionRate) * deltaTime;
        // Everything due this frame at once, no more than the system can hold: a huge rate never stalls a frame
        // (nor, in floats, stops counting down).
        if (rateAccumulator_ >= 1.0f) {
            const float due = std::floor(rateAccumulator_);
            rateAccumulator_ -= due;
            const int count = int(std::min(due, float(std::max(maxParticles, 1))));
            for (int i = 0; i < count; ++i) Spawn(emitter);
        }
        if (emissionRateOverDistance > 0.0f) {
            float distance = glm::length(position - previous);
            float before = distanceAccumulator_;
            distanceAccumulator_ += emissionRateOverDistance * distance;
            // Spread the particles along the way travelled, so a fast mover leaves no gaps.
            int count = static_cast<int>(distanceAccumulator_);
            distanceAccumulator_ -= float(count);
            for (int i = 0; i < count; ++i) {
                // The fraction of this step's path at which each particle fell due. With 0.5
                // carried over, a rate of 2 and a distance of 1, two are due, at 0.25 and 0.75 of
                // the way.
                float f = (float(i + 1) - before) / std::max(emissionRateOverDistance * distance, 1e-6f);
                glm::vec3 along = previous + (position - previous) * std::clamp(f, 0.0f, 1.0f);
                Spawn(simulationSpace == ParticleSimulationSpace::WORLD ? along : emitter);
            }
        }
    } else {
        // Distance travelled while not emitting never turns into particles later.
        distanceAccumulator_ = 0.0f;
    }

    // Playing ends only when the last particle is gone, so IsPlaying stays true while the final
    // ones fade.
    if (cycleOver_ && particles_.empty()) {
        playing_ = false;
        cycleOver_ = false;
    }
    // everPlayed_ spares a system still waiting for its first Play, and the IsDestroyed test
    // avoids asking again for an object already marked.
    if (destroyWhenDone && everPlayed_ && !playing_ && particles_.empty() && !GetSceneObject().IsDestroyed())
        GetScene().Destroy(&GetSceneObject(), DestroyMode::SAFE);
}

} // namespace Engine
