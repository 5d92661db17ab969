#pragma once
#include "engine/Json.h"
#include "framework/ui/TransformationDefinition.h"

#include <vector>

namespace Quillon::UI::Core {

class Transformations;

// Transformations applied together to one element.
struct TransformationsDefinition {
    std::vector<TransformationDefinition> transformations;

    Transformations Instantiate(Engine::SceneObject& target, const Engine::UI::RectTransform* optionalCanvas,
                                bool reverse, float reverseDuration) const;
    // The largest delay + duration + linger; 0 without transformations.
    float TotalDuration() const;
};

MEADOW_JSON_RECORD(TransformationsDefinition, transformations)

} // namespace Quillon::UI::Core
