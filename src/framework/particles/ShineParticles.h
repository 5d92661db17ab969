#pragma once
#include "engine/Component.h"
#include "engine/Template.h"
#include "framework/data/Span.h"
#include "framework/timers/ProgressTimer.h"

#include <glm/glm.hpp>
#include <optional>

namespace Quillon::Particles {

// Keeps spawning copies of a sparkle template at random points of its rectangle while emitting. The copies are
// not tracked: the template animates and removes itself.
class ShineParticles : public Engine::Component {
public:
    bool emitting = false;
    Engine::Template particle;
    // Seconds between two spawns, drawn anew for each.
    Data::Core::Span timeBetween{1.0f, 1.0f};

    void SetEmitting(bool on) { emitting = on; }
    const glm::vec2& Bounds() const { return bounds_; }

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    void Spawn();

    std::optional<Timers::ProgressTimer> timer_;
    glm::vec2 bounds_{0.0f};
};

} // namespace Quillon::Particles
