/*
 * Forwards scene and scale requests to the owning object, which must be set first, and keeps
 * OnEnable and OnDisable calls paired.
 */
#include "engine/Component.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }
Scene& Component::GetScene() const { return owner_->GetScene(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled)
{
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake or on an inactive object only the flag changes; no callback runs here.
    if (!awoken_ || !owner_->ActiveInHierarchy()) return;
    if (enabled && !enabledNotified_) {
        // Set before the callback, so a SetEnabled(false) inside OnEnable sees it and still calls
        // OnDisable.
        enabledNotified_ = true;
        OnEnable();
    } else if (!enabled && enabledNotified_) {
        enabledNotified_ = false;
        OnDisable();
    }
}

void Component::ScaleToZero() { owner_->ScaleToZero(); }
void Component::ScaleToOne() { owner_->ScaleToOne(); }
void Component::SetScaleVisibility(bool visible) { owner_->SetScaleVisibility(visible); }

} // namespace Engine
