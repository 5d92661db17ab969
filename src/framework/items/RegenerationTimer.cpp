#include "framework/items/RegenerationTimer.h"

#include "framework/items/Times.h"

namespace Quillon::Items {

using Data::Time::Times;

void RegenerationTimer::Refresh()
{
    active = !progress->HasRemaining(*item);
    // A pulse still running would scale a hidden countdown back into view.
    if (!active) highlightTransformations.reset();
    SetScaleVisibility(active);
    if (active) {
        // A status saved at zero without a time (or an old file) starts its countdown now.
        if (!progress->HasDepletedTime(*item)) progress->SetDepleted(*item);
        completedTime = progress->GetRegenerationTime(*item);
    }
}

void RegenerationTimer::Highlight()
{
    highlightTransformations = highlightTransformationsDefinition.Instantiate(GetSceneObject(), nullptr, false, 0.0f);
}

void RegenerationTimer::Update(float deltaTime)
{
    if (!progress->HasRemaining(*item) && progress->HasDepletedTime(*item) &&
        Times::Now() >= progress->GetRegenerationTime(*item)) {
        progress->TopUp(*item);
        Refresh();
    }
    if (active) {
        std::int64_t seconds = Times::RemainingTicksTo(completedTime) / Times::TICKS_PER_SECOND;
        if (seconds != previousSecondsRemaining) {
            // One more than the whole seconds left: counts down from the full interval and never shows 0.
            text = Times::ToHmsText(seconds + 1);
            previousSecondsRemaining = seconds;
            if (onTextChanged) onTextChanged(text);
        }
    }
    if (highlightTransformations) {
        highlightTransformations->Update(deltaTime);
        if (highlightTransformations->IsDone()) highlightTransformations.reset();
    }
}

} // namespace Quillon::Items
