#pragma once
#include "engine/Ref.h"
#include "engine/Template.h"
#include "framework/timers/ProgressTimer.h"
#include "framework/ui/Transformation.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quillon::Particles {

// One particle of a flow: waits for its start, then flies from the origin towards the destination's current
// position with a sideways swerve, playing its extra transformations, and is removed when it arrives.
class FlowParticle {
public:
    enum class State : std::int32_t { WAITING = 0, ACTIVE = 1, DONE = 2 };

    FlowParticle(Engine::Template particleTemplate, Engine::SceneObject& parent, const glm::vec3& originPosition,
                 Engine::SceneObject* destination, std::optional<Timers::ProgressTimer> delayTimer,
                 const std::vector<UI::Core::TransformationDefinition>* transformationDefinitions,
                 const glm::vec3& originOffset, Timers::ProgressTimer offsetTimer,
                 Timers::ProgressTimer mainMovementTimer);

    // Advances by a time step; true once the particle is done.
    bool Update(float time);
    // Removes the particle's object if it has one and marks it done; a waiting particle never appears.
    void EnsureDestroyed();

    State GetState() const { return state_; }
    const glm::vec3& OriginOffset() const { return originOffset_; }

private:
    void UpdateActive(float time);
    glm::vec3 DestinationPosition();

    Engine::Template particleTemplate_;
    Engine::Ref<Engine::SceneObject> parent_;
    glm::vec3 originPosition_;
    Engine::Ref<Engine::SceneObject> destination_;
    glm::vec3 lastDestinationPosition_;
    std::optional<Timers::ProgressTimer> delayTimer_;
    const std::vector<UI::Core::TransformationDefinition>* transformationDefinitions_;
    glm::vec3 originOffset_;
    Timers::ProgressTimer offsetTimer_;
    Timers::ProgressTimer mainMovementTimer_;
    State state_;
    Engine::Ref<Engine::SceneObject> particleObject_;
    bool created_ = false;
    std::vector<UI::Core::Transformation> transformations_;
};

} // namespace Quillon::Particles
