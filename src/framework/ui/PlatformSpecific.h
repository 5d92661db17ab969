#pragma once
#include "engine/Component.h"
#include "engine/input/Device.h"

#include <vector>

namespace Quillon::UI::Core {

// Removes its object when created on a platform not in the list.
class PlatformSpecific : public Engine::Component {
public:
    std::vector<Engine::RuntimePlatform> platforms;

protected:
    void Awake() override;
};

} // namespace Quillon::UI::Core
