/*
 * Forwards a configured start or clean-up to the particle flow it refers to.
 */
#include "framework/particles/ParticleFlowConfiguration.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"

namespace Quillon::Particles {

void ParticleFlowConfiguration::StartFlow() const
{
    // If both are unset, the message names particleFlow.
    if (!particleFlow || !origin) Engine::Fail("Particle flow configuration is incomplete: ", !particleFlow ? "particleFlow" : "origin");
    particleFlow->StartFlow(*origin, count);
}

void ParticleFlowConfiguration::CleanUp() const
{
    // Unlike a start, cleaning up without a flow does nothing.
    if (particleFlow) particleFlow->CleanUp();
}

} // namespace Quillon::Particles
