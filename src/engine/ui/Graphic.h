#pragma once
#include "engine/Component.h"

#include <glm/glm.hpp>

namespace Engine::UI {

class RectTransform;

// Something drawn in a rectangle: an image or a text. Needs a RectTransform on its object.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    // Whether it takes pointer events (and so hides what lies under it from them).
    bool raycastTarget = true;
    // Asked at each hit test; a graphic may take the pointer only in some states.
    virtual bool TakesPointer() const { return raycastTarget; }

    // Multiplied into the colour when drawn; buttons fade it between their state colours.
    const glm::vec4& Tint() const { return tint_; }
    void SetTint(const glm::vec4& tint) { tint_ = tint; }
    glm::vec4 DrawColor() const { return color * tint_; }

    void SetColor(const glm::vec4& c) { color = c; }
    const glm::vec4& Color() const { return color; }

    // The rectangle on the same object; fails when there is none.
    RectTransform& GetRectTransform() const;

private:
    glm::vec4 tint_{1.0f};
};

} // namespace Engine::UI
