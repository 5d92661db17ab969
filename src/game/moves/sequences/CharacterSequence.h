#pragma once
#include "game/moves/sequences/Sequence.h"

namespace Game::Characters {
class Character;
}
namespace Quillon::Data::Spatial {
class Direction;
}

namespace Game::Moves::Sequences {

// The sequence of a character that moves by itself (also a retreating caterpillar) or is pushed.
class CharacterSequence : public Sequence {
public:
    using Direction = Quillon::Data::Spatial::Direction;
    // Remembers whether this sequence has switched the animation on, so the animator is told only
    // when that changes.
    enum class AnimationPhase : int { IDLE = 0, MOVING = 1 };

    CharacterSequence(Core::LegList legs, Slots::Slot& originSlot, Slots::Slot& destinationSlot,
                      const Assets::SharedAssets& a, Characters::Character& character, const Direction& direction,
                      bool shouldUpdateCharacterDirection);

    // Turning or being blocked on the same cell plays its legs but does not count.
    bool CountsAsMove() const override { return originSlot_ != destinationSlot_; }
    bool MatchesSolutionMove(const Solutions::SolutionMove& solutionMove) const override;
    void UpdateLevelState() override;
    void HandleFatalFall() override;
    std::string_view KindName() const override { return "CharacterSequence"; }

    // Does nothing for a character without an animator.
    void SetAnimationStateMoving(bool value);

    Characters::Character& GetCharacter() const { return *character_; }
    const Direction& GetDirection() const { return *direction_; }

protected:
    bool DoApply(float deltaTime) override;

private:
    void ConsiderStartingMovementAnimation();
    void ConsiderEndingMovementAnimation(bool finished);

    Characters::Character* character_;
    // Compared by address with a solution move's direction, so pass the shared Direction object
    // and not a temporary copy.
    const Direction* direction_;
    // When false, UpdateLevelState leaves the character's facing as it was.
    bool shouldUpdateCharacterDirection_;
    AnimationPhase animationPhase_ = AnimationPhase::IDLE;
};

} // namespace Game::Moves::Sequences
