#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "framework/data/curves/ProgressCurve.h"
#include "framework/particles/FlowParticle.h"
#include "framework/ui/TransformationDefinition.h"

#include <vector>

namespace Quillon::Particles {

// A stream of copies of a template flying from an origin to a destination (coins flying into the coin counter).
// The particles are children of this object; the first starts at once, the last spawnDuration later.
class ParticleFlow : public Engine::Component {
public:
    Engine::Template particleTemplate;
    // Followed every frame, so the particles arrive where it is when they land.
    Engine::Ref<Engine::SceneObject> destination;
    float spawnDuration = 1.0f;
    // The random sideways swerve, as a fraction of the origin-destination distance (in x and y).
    float originMaxOffsetMultiplier = 0.0f;
    Data::Curves::ProgressCurve originOffsetCurve;
    Data::Curves::ProgressCurve mainMovementCurve;
    // Extra animations of each particle (scale, rotation).
    std::vector<UI::Core::TransformationDefinition> transformationDefinitions;

    // Fails with "Count must be at least 2"; a running flow is cleaned up first.
    void StartFlow(Engine::SceneObject& origin, int count);
    // Ends every particle at once: flying ones vanish, waiting ones never appear.
    void CleanUp();
    bool IsRunning() const { return !particles_.empty(); }
    const std::vector<FlowParticle>& Particles() const { return particles_; }

protected:
    void Update(float deltaTime) override;

private:
    FlowParticle CreateParticle(Engine::SceneObject& origin, float delay);

    std::vector<FlowParticle> particles_;
};

} // namespace Quillon::Particles
