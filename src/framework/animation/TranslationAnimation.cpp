/*
 * Sends position reads and writes to a rectangle's anchored position if there is one, otherwise to
 * the transform.
 */
#include "framework/animation/TranslationAnimation.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Quillon::Animation {

Engine::UI::RectTransform* TranslationAnimation::Rectangle()
{
    if (!optionalRectangle && !lookedUp_) {
        // Set even if nothing is found, so an object without a rectangle is not searched again
        // every frame.
        lookedUp_ = true;
        optionalRectangle = GetComponent<Engine::UI::RectTransform>();
    }
    return optionalRectangle.Get();
}

glm::vec3 TranslationAnimation::ReadCurrentValues()
{
    if (auto* rectangle = Rectangle()) {
        glm::vec2 anchored = rectangle->AnchoredPosition();
        // The z value is a filler that the write drops again, so applyToZ has no effect on a
        // rectangle.
        return {anchored.x, anchored.y, 0.0f};
    }
    return GetTransform().LocalPosition();
}

void TranslationAnimation::DoSpecificUpdate(const glm::vec3& values)
{
    if (auto* rectangle = Rectangle())
        rectangle->SetAnchoredPosition({values.x, values.y});
    else
        GetTransform().SetLocalPosition(values);
}

} // namespace Quillon::Animation
