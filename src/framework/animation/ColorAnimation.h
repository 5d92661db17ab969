#pragma once
#include "engine/Ref.h"
#include "framework/animation/LoopableAnimation.h"

#include <glm/glm.hpp>

namespace Engine::UI {
class Graphic;
}

namespace Quillon::Animation {

// Fades a user-interface graphic's colour from its colour at creation towards endColor.
class ColorAnimation : public LoopableAnimation {
public:
    // Unset: the graphic on the same object.
    Engine::Ref<Engine::UI::Graphic> graphic;
    glm::vec4 endColor{1.0f};


protected:
    void SetStartValues() override;
    // Per channel, unclamped.
    void DoSpecificUpdate(float progress) override;

private:
    glm::vec4 startColor_{1.0f};
};

} // namespace Quillon::Animation
