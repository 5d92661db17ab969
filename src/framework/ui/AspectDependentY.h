#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/ui/ViewportTracker.h"

#include <optional>

namespace Engine::UI {
class RectTransform;
}

namespace Quillon::UI::Core {

// An anchored y that depends on the screen's shape: widerValue above the aspect threshold (width / height),
// tallerValue at or below it.
class AspectDependentY : public Engine::Component {
public:
    float aspectThreshold = 0.5f;
    float tallerValue = 0.0f;
    float widerValue = 0.0f;

    void Reposition();

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    Engine::Ref<Engine::UI::RectTransform> rectangle;
    std::optional<ViewportTracker> viewportTracker;
};

} // namespace Quillon::UI::Core
