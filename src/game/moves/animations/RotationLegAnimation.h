/*
 * Holds a character and two yaws, between which Apply interpolates in a straight line without
 * choosing the shorter way round. That choice has to be made already in the numbers passed in.
 */
#pragma once
#include "game/moves/animations/LegAnimation.h"

namespace Game::Characters {
class Character;
}

namespace Game::Moves::Animations {

// Turns a character on the spot between two yaws (degrees).
class RotationLegAnimation : public LegAnimation {
public:
    RotationLegAnimation(Characters::Character& character, int fromRotation, int toRotation)
        : character_(&character), fromRotation_(fromRotation), toRotation_(toRotation)
    {
    }

    void Apply(Slots::Slot& from, Slots::Slot& to, float progress, const Assets::SharedAssets& a) override;
    Core::LegType Type() const override { return Core::LegType::ROTATION; }

    int FromRotation() const { return fromRotation_; }
    int ToRotation() const { return toRotation_; }

private:
    Characters::Character* character_;
    int fromRotation_;
    // May lie outside 0 to 359: a right turn from 270 by 90 ends at 360, not at 0.
    int toRotation_;
};

} // namespace Game::Moves::Animations
