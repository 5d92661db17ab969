/*
 * Hides the objects of a board and gives each a delayed growth animation, the delay rising with x
 * + z. StartAnimation first measures the range of x + z over the whole population, since each
 * delay is a position within that range, and then visits cells and walls. The animations run and
 * remove themselves on their own, so this component keeps no state between boards.
 */
#include "game/cameras/LevelIntroAnimation.h"

#include "framework/animation/ScaleAnimation.h"
#include "game/characters/Character.h"
#include "game/characters/Egg.h"

#include <algorithm>

namespace Game::Cameras {

using Quillon::Data::Core::Span;

void LevelIntroAnimation::StartAnimation(const Levels::LevelPopulation& population)
{
    const Span span = DetermineXzSpan(population);
    for (Slots::Slot* slot : population.slots) {
        // A cell without a platform is left out along with anything on it, matching the cells
        // DetermineXzSpan measures.
        if (!slot || !slot->HasPlatform()) continue;
        Engine::SceneObject& cell = slot->GetSceneObject();
        // Drawn once per cell and shared with its creature, so the jitter cannot make a character
        // or egg appear apart from its tile.
        const float delay = CalculateDelay(cell.GetTransform().Position(), span);
        AddScaleAnimation(cell, delay);
        if (auto* character = slot->GetCharacter()) AddScaleAnimation(character->GetSceneObject(), delay);
        if (auto* egg = slot->GetEgg()) AddScaleAnimation(egg->GetSceneObject(), delay);
    }
    for (Engine::SceneObject* wall : population.walls) {
        if (!wall) continue;
        AddScaleAnimation(*wall, CalculateDelay(wall->GetTransform().Position(), span));
    }
}

Span LevelIntroAnimation::DetermineXzSpan(const Levels::LevelPopulation& population) const
{
    bool any = false;
    float from = 0.0f, to = 0.0f;
    auto include = [&](const glm::vec3& position) {
        const float xz = CalculateXz(position);
        // The first position seeds both ends; starting from zero would stretch a board spanning 4
        // to 7 into 0 to 7. With nothing to include the span is 0 to 0, which CalculateDelay
        // handles.
        if (!any) {
            from = to = xz;
            any = true;
        }
        from = std::min(from, xz);
        to = std::max(to, xz);
    };
    for (Slots::Slot* slot : population.slots)
        if (slot && slot->HasPlatform()) include(slot->GetTransform().Position());
    for (Engine::SceneObject* wall : population.walls)
        if (wall) include(wall->GetTransform().Position());
    return Span(from, to);
}

float LevelIntroAnimation::CalculateDelay(const glm::vec3& position, const Span& span) const
{
    const float length = span.to - span.from;
    // A board of one diagonal has no wave to run: every object starts at once, plus its jitter.
    const float wave = length > 0.0f ? (CalculateXz(position) - span.from) * delayMax / length : 0.0f;
    // With a span of 0 to 8 and the default settings, an object at 4 waits 0.25 plus or minus 0.05
    // seconds. Near the first corner the jitter can go below zero, hence the floor.
    return std::max(0.0f, wave + delayRandomness.Randomize());
}

void LevelIntroAnimation::AddScaleAnimation(Engine::SceneObject& object, float delay) const
{
    // Done right away, because the object would otherwise show at full size until its delay has
    // passed.
    object.ScaleToZero();
    auto* animation = object.AddComponent<Quillon::Animation::ScaleAnimation>();
    animation->loops = 1;
    animation->delay = delay;
    animation->curve = scaleCurve;
    animation->duration = scaleDuration;
    animation->applyToX = animation->applyToY = animation->applyToZ = true;
    animation->relativeValues = false;
    animation->zeroValue = 0.0f;
    animation->oneValue = 1.0f;
    animation->endAction = Quillon::Animation::AnimationEndAction::DESTROY_COMPONENT;
}

} // namespace Game::Cameras
