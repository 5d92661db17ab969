#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/ui/Enableable.h"

#include <glm/glm.hpp>

namespace Quillon::UI::Core {

// Colours the graphic on its object by a switch's state; refreshed by whoever shows or flips the switch.
class ColorEnabledIndicator : public Engine::Component {
public:
    Engine::Ref<Enableable> enableable;
    glm::vec4 enabledColor{1.0f};
    glm::vec4 disabledColor{0.5f, 0.5f, 0.5f, 1.0f};

    void Refresh();
};

} // namespace Quillon::UI::Core
