/*
 * Drives a character's legs together with its moving animation, and records on the board where the
 * character ends up. Each frame the legs advance first, and the legs they report as started then
 * switch the animation on or off. The board is written separately, through UpdateLevelState.
 */
#include "game/moves/sequences/CharacterSequence.h"

#include "engine/Animator.h"
#include "framework/data/Direction.h"
#include "game/characters/Character.h"
#include "game/slots/Slot.h"
#include "game/solutions/SolutionMove.h"

namespace Game::Moves::Sequences {

using Core::LegType;

CharacterSequence::CharacterSequence(Core::LegList legs, Slots::Slot& originSlot, Slots::Slot& destinationSlot,
                                     const Assets::SharedAssets& a, Characters::Character& character,
                                     const Direction& direction, bool shouldUpdateCharacterDirection)
    : Sequence(std::move(legs), originSlot, destinationSlot, a), character_(&character), direction_(&direction),
      shouldUpdateCharacterDirection_(shouldUpdateCharacterDirection)
{
}

bool CharacterSequence::DoApply(float deltaTime)
{
    // The legs run first because they fill the started list that both checks read. Starting is
    // checked before ending, so a sequence that begins and finishes within one long frame still
    // switches the animation on and off again.
    bool finished = legs_.Apply(deltaTime, *a_);
    ConsiderStartingMovementAnimation();
    ConsiderEndingMovementAnimation(finished);
    return finished;
}

void CharacterSequence::ConsiderStartingMovementAnimation()
{
    if (animationPhase_ != AnimationPhase::IDLE) return;
    for (const Core::Leg* leg : legs_.GetStartedLegs()) {
        LegType type = leg->Type();
        // Waiting, turning on the spot and being pushed are not the character's own travel, so
        // they leave the animation idle.
        if (type != LegType::NOOP && type != LegType::ROTATION && type != LegType::PUSHED) {
            SetAnimationStateMoving(true);
            animationPhase_ = AnimationPhase::MOVING;
            return;
        }
    }
}

void CharacterSequence::ConsiderEndingMovementAnimation(bool finished)
{
    if (animationPhase_ != AnimationPhase::MOVING) return;
    bool goalLegStarted = false;
    for (const Core::Leg* leg : legs_.GetStartedLegs())
        if (leg->Type() == LegType::GOAL_REACHED) goalLegStarted = true;
    // A goal leg ends the movement as soon as it starts, even though the sequence is still
    // running.
    if (finished || goalLegStarted) {
        SetAnimationStateMoving(false);
        animationPhase_ = AnimationPhase::IDLE;
    }
}

void CharacterSequence::SetAnimationStateMoving(bool value)
{
    if (Engine::Animator* animator = character_->GetAnimator()) animator->SetBool(Characters::Character::MOVING, value);
}

// Both the starting cell and the direction must agree. The direction is held as a pointer, so it
// has to be the same Direction object, not just an equal one.
bool CharacterSequence::MatchesSolutionMove(const Solutions::SolutionMove& solutionMove) const
{
    return solutionMove.x == originSlot_->x && solutionMove.z == originSlot_->z &&
           solutionMove.direction == direction_;
}

// The origin is cleared before the destination is filled. For a turn on the spot both are the same
// slot, and the other order would remove the character from the board.
void CharacterSequence::UpdateLevelState()
{
    if (shouldUpdateCharacterDirection_) character_->SetDirection(*direction_);
    // A creature that another sequence of this move has already moved in stays.
    if (originSlot_->GetCharacter() == character_) originSlot_->ClearCharacter();
    // Without a platform the character is placed nowhere. On a goal it uses up the goal and does
    // not occupy the slot.
    if (destinationSlot_->HasPlatform()) {
        if (destinationSlot_->HasGoal())
            destinationSlot_->GoalReached();
        else
            destinationSlot_->SetCharacter(character_);
    }
}

void CharacterSequence::HandleFatalFall() { character_->ScaleToZero(); }

} // namespace Game::Moves::Sequences
