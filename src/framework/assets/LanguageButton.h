#pragma once
#include "engine/Component.h"
#include "framework/assets/LanguageEnum.h"

#include <glm/glm.hpp>

namespace Quillon::Assets {

// A button of the language screen: coloured as selected while its language is in force.
class LanguageButton : public Engine::Component {
public:
    LanguageEnum language = LanguageEnum::en;
    glm::vec4 defaultColor{1.0f};
    glm::vec4 selectedColor{1.0f};
    // The label's colour in either case (a light word on the dark buttons, a dark one on the bright selected
    // button); fully transparent leaves the label as it is.
    glm::vec4 defaultTextColor{0.0f};
    glm::vec4 selectedTextColor{0.0f};

    // Sets the normal, highlighted and disabled tints of the button on this object, and its label's colour; the
    // pressed and selected tints, the multiplier and the fade stay as they are.
    void Refresh();
};

} // namespace Quillon::Assets
