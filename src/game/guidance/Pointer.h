#pragma once
#include "engine/Component.h"
#include "engine/KeyframeCurve.h"
#include "engine/Ref.h"
#include "framework/timers/ProgressTimer.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>

namespace Engine {
class Camera;
class ParticleSystem;
class TrailEmitter;
}
namespace Game::Solutions {
class SolutionMove;
}

namespace Game::Guidance {

// A marker that glides again and again from a creature's cell towards the cell it should be swiped to.
// Configure the fields in the template that builds the pointer; the timers are made when it wakes.
class Pointer : public Engine::Component {
public:
    enum class State : std::int32_t { INACTIVE = 0, ANIMATING = 1, REMOVING = 2 };

    float offsetY = 0.5f;
    float offsetTowardsCamera = 0.0f;
    Engine::KeyframeCurve movementCurve = Engine::KeyframeCurve::Linear();
    Engine::KeyframeCurve scalingCurve = Engine::KeyframeCurve::Constant(1.0f);
    float animationDuration = 1.0f;
    float removalDuration = 0.2f;
    bool freeRotation = true;

    void DisplayNextMove(const Solutions::SolutionMove& move);
    void StartRemoving();
    void RemoveInstantly();

    State GetState() const { return state; }
    const glm::vec3& FromPosition() const { return fromPosition; }
    const glm::vec3& ToPosition() const { return toPosition; }

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    void EnsureTimers();

    Engine::Ref<Engine::TrailEmitter> optionalTrail;
    Engine::Ref<Engine::ParticleSystem> optionalParticles;
    float emissionRate = 0.0f;
    glm::vec3 fromPosition{0.0f};
    glm::vec3 toPosition{0.0f};
    std::optional<Quillon::Timers::ProgressTimer> animationTimer;
    std::optional<Quillon::Timers::ProgressTimer> removalTimer;
    float removalStartScale = 0.0f;
    State state = State::INACTIVE;
    bool clearTrail = false;
    Engine::Ref<Engine::Camera> mainCamera;
};

} // namespace Game::Guidance
