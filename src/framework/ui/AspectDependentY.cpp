/*
 * Sets the anchored y at wake-up and again when the viewport tracker reports a change, choosing
 * one of two values by aspect ratio.
 */
#include "framework/ui/AspectDependentY.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Quillon::UI::Core {

void AspectDependentY::Awake()
{
    rectangle = GetComponent<Engine::UI::RectTransform>();
    if (!rectangle) Engine::Fail("AspectDependentY needs a RectTransform: ", GetSceneObject().Name());
    viewportTracker.emplace();
    Reposition();
}

void AspectDependentY::Update(float)
{
    // The tracker is dereferenced unchecked, so Awake must have run first.
    if (viewportTracker->HasChanged()) Reposition();
}

void AspectDependentY::Reposition()
{
    if (auto* rect = rectangle.Get())
        rect->SetAnchoredY(ViewportTracker::GetAspectRatio() > aspectThreshold ? widerValue : tallerValue);
}

} // namespace Quillon::UI::Core
