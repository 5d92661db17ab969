#pragma once
#include "engine/Component.h"
#include "framework/ui/ViewportTracker.h"

#include <optional>

namespace Quillon::UI::Core {

// Keeps the background's height and stretches it across the screen's width.
class BackgroundScaler : public Engine::Component {
public:
    float backgroundHeight = 1.0f;

    void Scale();

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    std::optional<ViewportTracker> viweportTracker;
};

} // namespace Quillon::UI::Core
