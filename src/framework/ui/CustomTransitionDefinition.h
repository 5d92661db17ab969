#pragma once
#include "engine/Ref.h"
#include "framework/ui/MenuTransitionDefinition.h"

#include <memory>

namespace Quillon::UI::Core {

class Menu;

// A transition for particular menus; an empty origin or destination stands for any menu. With reverseEnabled the
// record also serves the opposite direction, played backwards.
struct CustomTransitionDefinition {
    Engine::Ref<Menu> origin;
    Engine::Ref<Menu> destination;
    bool reverseEnabled = false;
    std::shared_ptr<const MenuTransitionDefinition> transition;
};

} // namespace Quillon::UI::Core
