/*
 * Writes a switch's state into the colour of a graphic, only when Refresh is called. Nothing polls
 * the switch, and a missing switch or graphic fails before the colour is touched.
 */
#include "framework/ui/ColorEnabledIndicator.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace Quillon::UI::Core {

void ColorEnabledIndicator::Refresh()
{
    Enableable* source = enableable.Get();
    if (!source) Engine::Fail("ColorEnabledIndicator has no switch: ", GetSceneObject().Name());
    auto* graphic = GetComponent<Engine::UI::Graphic>();
    if (!graphic) Engine::Fail("ColorEnabledIndicator needs a graphic: ", GetSceneObject().Name());
    graphic->color = source->IsEnabled() ? enabledColor : disabledColor;
}

} // namespace Quillon::UI::Core
