/*
 * Spawns sparkles at random intervals: Start draws the first gap and measures the rectangle once,
 * then Update runs the timer and calls Spawn for each gap that has passed. While emitting is off
 * the timer stands still and keeps its partly elapsed gap.
 */
#include "framework/particles/ShineParticles.h"

#include "engine/Error.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/curves/Curve.h"

namespace Quillon::Particles {

void ShineParticles::Start()
{
    // Every drawn gap must be positive, or one frame would spawn without end.
    if (timeBetween.Min() <= 0.0f) Engine::Fail("Invalid duration: ", timeBetween.Min());
    timer_.emplace(Timers::ProgressTimer::Instant(timeBetween.Randomize(), Data::Curves::Curve::LINEAR));
    auto* rectangle = GetComponent<Engine::UI::RectTransform>();
    if (!rectangle) Engine::Fail("ShineParticles needs a rectangle on its object: ", GetSceneObject().Name());
    bounds_ = {rectangle->Width(), rectangle->Height()};
}

void ShineParticles::Update(float deltaTime)
{
    if (!emitting || !timer_) return;
    timer_->Update(deltaTime);
    // One long frame may owe several spawns.
    while (timer_->Time() >= timer_->Duration()) {
        // The excess counts towards the next gap: with gaps of 1 and a time of 2.5, two copies
        // spawn and 0.5 carries over.
        float overshoot = timer_->Time() - timer_->Duration();
        timer_->RestartWithNewDuration(timeBetween.Randomize());
        Spawn();
        timer_->Update(overshoot);
    }
}

void ShineParticles::Spawn()
{
    Engine::SceneObject* copy = GetScene().Instantiate(particle, &GetSceneObject());
    // Centred on this object's local origin: a width of 200 gives x from -100 to 100.
    float x = Engine::Random::Range(-bounds_.x * 0.5f, bounds_.x * 0.5f);
    float y = Engine::Random::Range(-bounds_.y * 0.5f, bounds_.y * 0.5f);
    copy->GetTransform().SetLocalPosition({x, y, 0.0f});
}

} // namespace Quillon::Particles
