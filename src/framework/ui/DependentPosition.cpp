/*
 * Adds one shift per condition to the base position and applies the sum to the chosen axes, only
 * when Refresh is called.
 */
#include "framework/ui/DependentPosition.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Quillon::UI::Core {

glm::vec2 DependentPosition::Compute() const
{
    glm::vec2 position = originalPosition;
    for (const auto& condition : conditions) {
        const Engine::SceneObject* watched = condition.watchedObject.Get();
        // An unset or vanished object counts as inactive. Base 10 with an active +5 and an
        // inactive -3 gives 12.
        position += (watched && watched->ActiveSelf()) ? condition.activeDelta : condition.inactiveDelta;
    }
    return position;
}

void DependentPosition::Refresh()
{
    auto* rect = GetComponent<Engine::UI::RectTransform>();
    if (!rect) Engine::Fail("DependentPosition needs a RectTransform: ", GetSceneObject().Name());
    const glm::vec2 position = Compute();
    if (applyToX) rect->SetAnchoredX(position.x);
    if (applyToY) rect->SetAnchoredY(position.y);
}

} // namespace Quillon::UI::Core
