/*
 * Declares the leg played on a goal tile: one progress value drives both the tile's flip and the
 * character's scale. An object serves a single run, because its first Apply stores the starting
 * state that later calls build on.
 */
#pragma once
#include "engine/KeyframeCurve.h"
#include "game/moves/animations/LegAnimation.h"

#include <glm/gtc/quaternion.hpp>

namespace Game::Characters {
class Character;
}
namespace Quillon::Data::Spatial {
class Direction;
}

namespace Game::Moves::Animations {

// The goal tile flips over, rolling away in the direction of travel and carrying the character with it.
class GoalReachedLegAnimation : public LegAnimation {
public:
    // Only addresses are kept, so the character, the direction and both curves must outlive the
    // animation.
    GoalReachedLegAnimation(Characters::Character& character, const Quillon::Data::Spatial::Direction& direction,
                            const Engine::KeyframeCurve& tileRotationCurve,
                            const Engine::KeyframeCurve& characterScaleCurve)
        : character_(&character), direction_(&direction), tileRotationCurve_(&tileRotationCurve),
          characterScaleCurve_(&characterScaleCurve)
    {
    }

    void Apply(Slots::Slot& from, Slots::Slot& to, float progress, const Assets::SharedAssets& a) override;
    Core::LegType Type() const override { return Core::LegType::GOAL_REACHED; }

    const Quillon::Data::Spatial::Direction& GetDirection() const { return *direction_; }

private:
    Characters::Character* character_;
    const Quillon::Data::Spatial::Direction* direction_;
    const Engine::KeyframeCurve* tileRotationCurve_;
    const Engine::KeyframeCurve* characterScaleCurve_;
    // Set by the first Apply and not reset, so playing the leg again needs a new object.
    bool started_ = false;
    // The tile's rotation before the flip; it holds a real value only once started_ is true.
    glm::quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Game::Moves::Animations
