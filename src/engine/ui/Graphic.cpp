/*
 * Looks up the RectTransform beside a graphic on every call, failing with the object's name when
 * there is none.
 */
#include "engine/ui/Graphic.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

RectTransform& Graphic::GetRectTransform() const
{
    auto* rect = GetSceneObject().GetComponent<RectTransform>();
    if (!rect) Fail("Graphic needs a RectTransform: ", GetSceneObject().Name());
    return *rect;
}

} // namespace Engine::UI
