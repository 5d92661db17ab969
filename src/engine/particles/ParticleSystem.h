#pragma once
#include "engine/Component.h"
#include "engine/Random.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace Engine {

// A uniformly random value between two ends (the value itself when they are equal).
struct ParticleRange {
    float min = 1.0f;
    float max = 1.0f;
};

// A number of particles emitted at once, at a time within each cycle of the system.
struct ParticleBurst {
    float time = 0.0f;
    int count = 1;
};

// One simulated particle. Positions are in world units, or in the system's own local units when it simulates
// in local space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 startColor{1.0f};
    glm::vec4 color{1.0f};
    float startSize = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;        // degrees about the view axis
    float angularVelocity = 0.0f; // degrees per second
    float age = 0.0f;
    float lifetime = 1.0f;

    float NormalizedAge() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

enum class ParticleShape { POINT, SPHERE, BOX };
enum class ParticleSimulationSpace { WORLD, LOCAL };
// How a particle is drawn: a soft round puff, or a crisp paper strip that tumbles as it turns (confetti).
enum class ParticleLook { SPOT, CONFETTI };

// A particle emitter: spawns particles over time, over the distance its object travels and in bursts, moves them
// and fades them over their lifetime. Plain simulation, advanced once per frame; the back end draws Particles()
// as camera-facing quads.
class ParticleSystem : public Component {
public:
    // Cycle length in seconds; a system that does not loop stops emitting after one cycle.
    float duration = 5.0f;
    bool looping = true;
    // Plays by itself when the scene starts the component (unless played before).
    bool playOnAwake = true;
    int maxParticles = 1000;

    ParticleRange startLifetime{1.0f, 1.0f};
    ParticleRange startSpeed{1.0f, 1.0f};
    ParticleRange startSize{0.1f, 0.1f};
    ParticleRange startRotation{0.0f, 0.0f};
    ParticleRange angularVelocity{0.0f, 0.0f};
    // Each particle's colour is a random mix of the two.
    glm::vec4 startColorA{1.0f};
    glm::vec4 startColorB{1.0f};
    // Multiplied into the start colour at the end of a particle's life (in between, linearly).
    glm::vec4 endColorMultiplier{1.0f, 1.0f, 1.0f, 0.0f};
    // The size at the end of a particle's life, as a fraction of its start size.
    float endSizeMultiplier = 1.0f;
    glm::vec3 gravity{0.0f};
    // Fraction of the speed lost per second.
    float drag = 0.0f;

    ParticleShape shape = ParticleShape::SPHERE;
    float radius = 0.5f;
    glm::vec3 boxSize{1.0f};
    // Particles start moving within spreadAngle degrees of this direction (in the object's frame); 180: all round.
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float spreadAngle = 180.0f;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::WORLD;
    ParticleLook look = ParticleLook::SPOT;

    // Particles per second while emitting.
    float emissionRate = 10.0f;
    // Particles per world unit the object travels while emitting.
    float emissionRateOverDistance = 0.0f;
    std::vector<ParticleBurst> bursts;
    // Removes the scene object once the system has stopped (or ended its only cycle) and its last particle has died.
    bool destroyWhenDone = false;

    // Starts (or restarts) a cycle; emission follows the emission switch.
    void Play();
    // Stops emitting; live particles play out unless cleared.
    void Stop(bool clear = false);
    bool IsPlaying() const { return playing_; }
    // The emission switch: while off, a playing system spawns nothing but its live particles go on.
    void SetEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }
    bool IsEmitting() const { return playing_ && emissionEnabled_ && !cycleOver_; }
    // True while emitting or while any particle lives.
    bool IsAlive() const { return IsEmitting() || !particles_.empty(); }

    // Spawns particles at once, whether playing or not (up to maxParticles).
    void Emit(int count);
    // Removes every live particle.
    void Clear() { particles_.clear(); }
    // Advances the simulation by a time step; Update calls this with the frame's delta time.
    void Simulate(float deltaTime);

    const std::vector<Particle>& Particles() const { return particles_; }
    std::size_t ParticleCount() const { return particles_.size(); }
    void Seed(std::uint64_t seed) { random_.Seed(seed); }

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    void Spawn(const glm::vec3& emitterPosition);
    void EmitBursts(float from, float to);
    glm::vec3 EmitterPosition() const;

    RandomGenerator random_{static_cast<std::uint64_t>(Random::Range(0, 0x7fffffff))};
    std::vector<Particle> particles_;
    float time_ = 0.0f;
    float rateAccumulator_ = 0.0f;
    float distanceAccumulator_ = 0.0f;
    glm::vec3 lastPosition_{0.0f};
    bool hasLastPosition_ = false;
    bool playing_ = false;
    bool everPlayed_ = false;
    bool emissionEnabled_ = true;
    bool cycleOver_ = false;
};

} // namespace Engine
