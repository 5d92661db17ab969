/*
 * Turns a count out of a total into the horizontal scale of a fill object, keeping partial
 * progress within configured limits.
 */
#include "framework/ui/ProgressBar.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Quillon::UI::Core {

void ProgressBar::SetProgress(int progress, int total)
{
    // Checked before the total, so 0 of 0 is empty while 3 of 0 is full and never reaches the
    // division.
    if (progress == 0) {
        SetFill(0.0f);
    } else if (progress >= total) {
        SetFill(1.0f);
    } else {
        const float fraction = float(progress) / float(total);
        // With a minimum of 0.1, 1 of 100 shows 0.1 instead of 0.01.
        SetFill(std::min(std::max(fraction, minimumIfGtZero), maximumIfLtOne));
    }
}

void ProgressBar::SetFill(float fillValue)
{
    Engine::UI::RectTransform* rect = fill.Get();
    if (!rect) Engine::Fail("ProgressBar has no fill: ", GetSceneObject().Name());
    glm::vec3 scale = rect->GetTransform().LocalScale();
    scale.x = fillValue;
    rect->GetTransform().SetLocalScale(scale);
}

} // namespace Quillon::UI::Core
