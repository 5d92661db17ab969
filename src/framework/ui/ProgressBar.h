#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillon::UI::Core {

// A fill scaled horizontally; a started run never looks empty and an unfinished one never looks full.
class ProgressBar : public Engine::Component {
public:
    Engine::Ref<Engine::UI::RectTransform> fill;
    float minimumIfGtZero = 0.0f;
    float maximumIfLtOne = 1.0f;

    void SetProgress(int progress, int total);
    // The fill's local x scale.
    void SetFill(float fillValue);
};

} // namespace Quillon::UI::Core
