#pragma once
#include "engine/Component.h"
#include "engine/KeyframeCurve.h"
#include "engine/SceneObject.h"
#include "framework/data/Span.h"
#include "game/levels/LevelPopulation.h"

#include <glm/vec3.hpp>

namespace Game::Cameras {

// Lets a freshly built board grow into view in a wave from its south-west corner (smallest x + z) to its
// north-east corner, each object with a little random jitter.
class LevelIntroAnimation : public Engine::Component {
public:
    // Delay of the last objects of the wave, in seconds.
    float delayMax = 0.5f;
    // A random extra delay drawn for every object.
    Quillon::Data::Core::Span delayRandomness{-0.05f, 0.05f};
    // Scale over each object's growth, from 0 to 1.
    Engine::KeyframeCurve scaleCurve = Engine::KeyframeCurve::Linear();
    float scaleDuration = 0.35f;

    void StartAnimation(const Levels::LevelPopulation& population);

    // The span of x + z over the platform cells, widened by the walls.
    Quillon::Data::Core::Span DetermineXzSpan(const Levels::LevelPopulation& population) const;
    static float CalculateXz(const glm::vec3& position) { return position.x + position.z; }
    float CalculateDelay(const glm::vec3& position, const Quillon::Data::Core::Span& span) const;
    // Scales the object to zero at once and lets a self-removing scale animation grow it back to one.
    void AddScaleAnimation(Engine::SceneObject& object, float delay) const;
};

} // namespace Game::Cameras
