/*
 * Sets the local scale at wake-up and after viewport changes; aspect 0.5 with height 10 gives a
 * scale of (5, 10, 1).
 */
#include "framework/ui/BackgroundScaler.h"

#include "engine/Transform.h"

namespace Quillon::UI::Core {

void BackgroundScaler::Awake()
{
    viweportTracker.emplace();
    Scale();
}

void BackgroundScaler::Update(float)
{
    if (viweportTracker->HasChanged()) Scale();
}

void BackgroundScaler::Scale()
{
    GetTransform().SetLocalScale({ViewportTracker::GetAspectRatio() * backgroundHeight, backgroundHeight, 1.0f});
}

} // namespace Quillon::UI::Core
