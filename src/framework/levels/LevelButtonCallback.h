#pragma once
#include "framework/levels/LevelId.h"

namespace Quillon::Levels::Selector {

// What a level button asks of its screen when it is clicked.
class LevelButtonCallback {
public:
    virtual ~LevelButtonCallback() = default;
    virtual void StartOrResumeLevel(const Core::LevelId& levelId) = 0;
    // Reached only after the unlockable button's price was paid.
    virtual void LevelUnlocked(const Core::LevelId& levelId) = 0;
};

} // namespace Quillon::Levels::Selector
