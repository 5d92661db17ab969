/*
 * Flies one particle from an origin to a destination that may itself move, after an optional
 * delay. Update drives the states WAITING, ACTIVE and DONE; the scene object is made on the first
 * active update and destroyed when the main movement ends. Two timers shape the path: one pushes
 * the starting point out by an offset, the other blends from there to the destination.
 * EnsureDestroyed ends the flight early.
 */
#include "framework/particles/FlowParticle.h"

#include "engine/Scene.h"

#include <algorithm>

namespace Quillon::Particles {

// Without a delay timer the particle starts out ACTIVE. The transformation definitions are held by
// pointer and read only when the object is made, so the list must live until then.
FlowParticle::FlowParticle(Engine::Template particleTemplate, Engine::SceneObject& parent,
                           const glm::vec3& originPosition, Engine::SceneObject* destination,
                           std::optional<Timers::ProgressTimer> delayTimer,
                           const std::vector<UI::Core::TransformationDefinition>* transformationDefinitions,
                           const glm::vec3& originOffset, Timers::ProgressTimer offsetTimer,
                           Timers::ProgressTimer mainMovementTimer)
    : particleTemplate_(std::move(particleTemplate)), parent_(&parent), originPosition_(originPosition),
      destination_(destination),
      lastDestinationPosition_(destination ? destination->GetTransform().Position() : originPosition),
      delayTimer_(std::move(delayTimer)), transformationDefinitions_(transformationDefinitions),
      originOffset_(originOffset), offsetTimer_(std::move(offsetTimer)),
      mainMovementTimer_(std::move(mainMovementTimer)), state_(delayTimer_ ? State::WAITING : State::ACTIVE)
{
}

glm::vec3 FlowParticle::DestinationPosition()
{
    // A destination removed mid-flight keeps drawing the particles to where it was last.
    if (destination_) lastDestinationPosition_ = destination_->GetTransform().Position();
    // With no destination given, this is still the origin, so the particle drifts out by its
    // offset and comes back.
    return lastDestinationPosition_;
}

// Returns true from the frame in which the flight ends, and on every call after it.
bool FlowParticle::Update(float time)
{
    switch (state_) {
    case State::WAITING:
        delayTimer_->Update(time);
        if (delayTimer_->IsDone()) {
            // Set before the call, because UpdateActive may already move the state on to DONE in
            // this same frame.
            state_ = State::ACTIVE;
            // The part of the frame after the delay ended already counts as flight.
            UpdateActive(delayTimer_->GetSpillTime());
        }
        break;
    case State::ACTIVE: UpdateActive(time); break;
    case State::DONE: break;
    }
    return state_ == State::DONE;
}

void FlowParticle::UpdateActive(float time)
{
    // Creation is tried once. If the parent is gone by then, no object appears, but the timers
    // still run and the particle finishes normally.
    if (!created_) {
        created_ = true;
        if (Engine::SceneObject* parent = parent_.Get()) {
            // Placed inside the build, so the particle's own components wake up where it starts.
            Engine::Template placed{particleTemplate_.name, [this](Engine::SceneObject& root) {
                                        if (particleTemplate_.build) particleTemplate_.build(root);
                                        root.GetTransform().SetPosition(originPosition_);
                                        root.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
                                    }};
            // An empty template must stay without a build function, which the wrapper above would
            // otherwise give it.
            if (particleTemplate_.IsEmpty()) placed.build = nullptr;
            Engine::SceneObject* object = parent->GetScene().Instantiate(placed, parent);
            particleObject_ = object;
            if (transformationDefinitions_)
                for (const auto& definition : *transformationDefinitions_)
                    transformations_.push_back(definition.Instantiate(*object, nullptr, false, 0.0f));
        }
    }
    // Looked up afresh on each update and checked for null below, as the object may never have
    // been made or may be gone.
    Engine::SceneObject* object = particleObject_.Get();

    offsetTimer_.Update(time);
    float o = offsetTimer_.GetProgress();
    mainMovementTimer_.Update(time);
    // Clamped so that the particle cannot pass its destination; the offset's progress is used as
    // the timer gives it.
    float m = std::clamp(mainMovementTimer_.GetProgress(), 0.0f, 1.0f);
    // Along one axis, with origin 0, offset 10 and destination 100, o = 0.5 and m = 0.2 give start
    // 5 and position 5 + 95 * 0.2 = 24. At m = 1 the result is the destination, whatever the
    // offset.
    glm::vec3 start = originPosition_ + originOffset_ * o;
    glm::vec3 position = start + (DestinationPosition() - start) * m;
    if (object) object->GetTransform().SetPosition(position);
    // Run after the position is set, so that SetPosition does not overwrite what they do to the
    // object in this frame.
    for (auto& transformation : transformations_) transformation.Update(time);

    if (mainMovementTimer_.IsDone()) {
        if (object) object->GetScene().Destroy(object, Engine::DestroyMode::SAFE);
        state_ = State::DONE;
    }
}

void FlowParticle::EnsureDestroyed()
{
    // A waiting particle has no object yet and a finished one has already destroyed its own.
    if (state_ == State::ACTIVE)
        if (Engine::SceneObject* object = particleObject_.Get()) object->GetScene().Destroy(object, Engine::DestroyMode::SAFE);
    // Makes the next Update return true, and a repeated call has nothing left to destroy.
    state_ = State::DONE;
}

} // namespace Quillon::Particles
