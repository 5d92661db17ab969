#pragma once
#include "engine/Component.h"
#include "framework/levels/LevelId.h"

namespace Quillon::Levels::Selector {

class LevelButton;

// Gives a freshly made level button the game's look for its state.
class LevelButtonCustomizer : public Engine::Component {
public:
    virtual void Customize(LevelButton& levelButton, const Core::LevelId& currentLevelId) = 0;
};

} // namespace Quillon::Levels::Selector
