#pragma once
#include "engine/Component.h"

namespace Quillon::UI::Core {

// A switch the player can flip (sound effects, music). Note: IsEnabled here is the switch's state and hides the
// component's own enabled flag, which stays reachable as Engine::Component::IsEnabled.
class Enableable : public Engine::Component {
public:
    virtual bool IsEnabled() const = 0;
    virtual void ToggleEnabled() = 0;
};

} // namespace Quillon::UI::Core
