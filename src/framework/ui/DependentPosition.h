#pragma once
#include "engine/Component.h"
#include "framework/ui/PositionCondition.h"

#include <glm/glm.hpp>

#include <vector>

namespace Quillon::UI::Core {

// An anchored position made of a base and shifts that depend on which other elements are switched on.
class DependentPosition : public Engine::Component {
public:
    bool applyToX = false;
    bool applyToY = false;
    glm::vec2 originalPosition{0.0f};
    std::vector<PositionCondition> conditions;

    void Refresh();
    glm::vec2 Compute() const;
};

} // namespace Quillon::UI::Core
