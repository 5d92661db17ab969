/*
 * Turns a list of animation definitions into one running group for a target, and measures how long
 * that group lasts.
 */
#include "framework/ui/TransformationsDefinition.h"

#include "framework/ui/Transformations.h"

#include <algorithm>

namespace Quillon::UI::Core {

Transformations TransformationsDefinition::Instantiate(Engine::SceneObject& target,
                                                       const Engine::UI::RectTransform* optionalCanvas, bool reverse,
                                                       float reverseDuration) const
{
    std::vector<Transformation> created;
    created.reserve(transformations.size());
    // List order is kept because it decides which write wins on a shared axis. The canvas and
    // reverse settings are the same for all.
    for (const auto& definition : transformations)
        created.push_back(definition.Instantiate(target, optionalCanvas, reverse, reverseDuration));
    return Transformations(target, std::move(created));
}

float TransformationsDefinition::TotalDuration() const
{
    float total = 0.0f;
    // The animations run side by side, so lengths of 0.3 and 0.5 give 0.5, not 0.8.
    for (const auto& definition : transformations) total = std::max(total, definition.curve.TotalDuration());
    return total;
}

} // namespace Quillon::UI::Core
