#pragma once
#include "engine/Json.h"
#include "framework/data/curves/ProgressCurve.h"
#include "framework/ui/TransformationType.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class RectTransform;
}

namespace Quillon::UI::Core {

class Transformation;

// One animated property of one element, between the value at curve output 0 and the value at output 1.
struct TransformationDefinition {
    TransformationType type = TransformationType::POSITION;
    Data::Curves::ProgressCurve curve;
    bool applyToX = false;
    bool applyToY = false;
    bool applyToZ = false; // not used for positions
    float zeroValue = 0.0f;
    float oneValue = 1.0f;
    // Positions as fractions of the canvas (x of its width, y of its height).
    bool scaledPositions = false;

    // Fails with "Canvas needs to be passed to Transformation when scaled positions are used" for scaled positions
    // without a canvas. Reversed with a reverseDuration above 0, the animation ends exactly at reverseDuration.
    Transformation Instantiate(Engine::SceneObject& target, const Engine::UI::RectTransform* optionalCanvas,
                               bool reverse, float reverseDuration) const;
};

MEADOW_JSON_RECORD(TransformationDefinition, type, curve, applyToX, applyToY, applyToZ, zeroValue, oneValue,
                   scaledPositions)

} // namespace Quillon::UI::Core
