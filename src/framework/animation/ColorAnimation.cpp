/*
 * Captures the graphic's colour once as the start, then writes a blend of start and end colour for
 * each progress value.
 */
#include "framework/animation/ColorAnimation.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace Quillon::Animation {

void ColorAnimation::SetStartValues()
{
    if (!graphic) graphic = GetComponent<Engine::UI::Graphic>();
    if (!graphic) Engine::Fail("ColorAnimation has no graphic to colour: ", GetSceneObject().Name());
    startColor_ = graphic->Color();
}

void ColorAnimation::DoSpecificUpdate(float progress)
{
    // Unlike at the start, a missing graphic is tolerated here and the step is skipped.
    if (!graphic) return;
    graphic->SetColor(startColor_ + (endColor - startColor_) * progress);
}

} // namespace Quillon::Animation
