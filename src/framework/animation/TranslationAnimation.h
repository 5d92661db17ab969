#pragma once
#include "engine/Ref.h"
#include "framework/animation/VectorTransformAnimation.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillon::Animation {

// Moves a user-interface element's anchored position, or an ordinary object's local position.
class TranslationAnimation : public VectorTransformAnimation {
public:
    // The rectangle to move; unset: the one on the same object, looked up on first use (none: the local position).
    Engine::Ref<Engine::UI::RectTransform> optionalRectangle;

protected:
    using VectorTransformAnimation::DoSpecificUpdate;
    glm::vec3 ReadCurrentValues() override;
    void DoSpecificUpdate(const glm::vec3& values) override;

private:
    Engine::UI::RectTransform* Rectangle();
    bool lookedUp_ = false;
};

} // namespace Quillon::Animation
