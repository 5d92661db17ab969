/*
 * Turns a designer's definition into a playable MenuTransition for two concrete menus, forwards or
 * backwards, and supplies the timer for the veil that fades alongside it.
 */
#include "framework/ui/MenuTransitionDefinition.h"

#include "engine/SceneObject.h"
#include "framework/data/curves/Curve.h"
#include "framework/ui/Menu.h"

#include <algorithm>

namespace Quillon::UI::Core {

MenuTransition MenuTransitionDefinition::Instantiate(const Engine::UI::RectTransform& canvas, Menu& originMenu,
                                                     Menu& destinationMenu, bool reversed) const
{
    Engine::SceneObject& leaving = originMenu.GetSceneObject();
    Engine::SceneObject& entering = destinationMenu.GetSceneObject();
    if (!reversed)
        return MenuTransition(origin.Instantiate(leaving, &canvas, false, 0.0f),
                              destination.Instantiate(entering, &canvas, false, 0.0f));
    const float total = GetTotalDuration();
    // The roles swap: the leaving menu takes destination's animation and the entering menu
    // origin's. With durations of 0.3 and 0.5, both are given 0.5 as the total to mirror in.
    return MenuTransition(destination.Instantiate(leaving, &canvas, true, total),
                          origin.Instantiate(entering, &canvas, true, total));
}

float MenuTransitionDefinition::GetTotalDuration() const
{
    return std::max(origin.TotalDuration(), destination.TotalDuration());
}

std::optional<Timers::ProgressTimer> MenuTransitionDefinition::CreateOptionalVeilTimer() const
{
    const float total = GetTotalDuration();
    // Menus treats a missing timer as progress 1, so the veil takes its end colour on the first
    // update.
    if (total <= 0.0f) return std::nullopt;
    return Timers::ProgressTimer::Instant(total, Data::Curves::Curve::LINEAR);
}

} // namespace Quillon::UI::Core
