/*
 * Builds a running transformation from its definition, resolving the canvas size and choosing a
 * forward or reversed timer.
 */
#include "framework/ui/TransformationDefinition.h"

#include "engine/Error.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/Transformation.h"

namespace Quillon::UI::Core {

Transformation TransformationDefinition::Instantiate(Engine::SceneObject& target,
                                                     const Engine::UI::RectTransform* optionalCanvas, bool reverse,
                                                     float reverseDuration) const
{
    if (scaledPositions && !optionalCanvas)
        Engine::Fail("Canvas needs to be passed to Transformation when scaled positions are used");
    // Without a canvas the size is 0, which does no harm because unscaled positions never multiply
    // by it.
    const float width = optionalCanvas ? optionalCanvas->Width() : 0.0f;
    const float height = optionalCanvas ? optionalCanvas->Height() : 0.0f;
    // The reverse duration matters only when reversing; zero or less falls back to the curve's own
    // reversed timer.
    Timers::ProgressTimer timer = !reverse               ? curve.CreateTimer()
                                  : reverseDuration <= 0 ? curve.CreateReversedTimer()
                                                         : curve.CreateReversedTimerWithTotalDuration(reverseDuration);
    // The definition is copied, so editing it later does not affect this animation.
    return Transformation(target, width, height, *this, std::move(timer));
}

} // namespace Quillon::UI::Core
