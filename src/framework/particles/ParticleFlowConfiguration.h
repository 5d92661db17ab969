#pragma once
#include "engine/Ref.h"
#include "framework/particles/ParticleFlow.h"

namespace Quillon::Particles {

// A flow as a screen uses it: which flow, from where, how many particles.
struct ParticleFlowConfiguration {
    Engine::Ref<ParticleFlow> particleFlow;
    Engine::Ref<Engine::SceneObject> origin;
    int count = 2;

    void StartFlow() const;
    void CleanUp() const;
};

} // namespace Quillon::Particles
