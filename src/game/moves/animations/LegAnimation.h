#pragma once
#include "game/moves/core/LegType.h"

namespace Game::Slots {
class Slot;
}
namespace Game::Assets {
struct SharedAssets;
}

namespace Game::Moves::Animations {

// What a leg does to its creature for a progress 0..1 between two cells.
class LegAnimation {
public:
    virtual ~LegAnimation() = default;
    virtual void Apply(Slots::Slot& from, Slots::Slot& to, float progress, const Assets::SharedAssets& a) = 0;
    virtual Core::LegType Type() const = 0;
};

} // namespace Game::Moves::Animations
