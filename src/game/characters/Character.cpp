/*
 * Keeps a character's facing and drives its animator. RandomizeDirection goes through
 * FaceDirection, so stored direction and visible rotation change together; the animator is looked
 * up on each use and its absence is tolerated.
 */
#include "game/characters/Character.h"

#include "engine/Animator.h"
#include "engine/SceneObject.h"
#include "framework/data/Direction.h"

namespace Game::Characters {

namespace {
const Character::Direction* facingOverride = nullptr;
}

Character::Character() : direction_(&Direction::NORTH) {}

void Character::RandomizeDirection() { FaceDirection(facingOverride ? *facingOverride : Direction::Random()); }

void Character::FaceDirection(const Direction& direction)
{
    // Only the address is kept, so the direction must outlive the character; the same holds for
    // the facing override, which all characters share.
    direction_ = &direction;
    GetTransform().SetRotation(direction.ToRotation());
}

void Character::TriggerBouncedOn()
{
    if (Engine::Animator* animator = GetAnimator()) animator->SetTrigger(BOUNCED_ON);
}

Engine::Animator* Character::GetAnimator() const { return GetSceneObject().GetComponentInChildren<Engine::Animator>(true); }

void Character::PlayIdleFrom(float normalizedTime)
{
    if (Engine::Animator* animator = GetAnimator()) animator->Play(IDLE_STATE, normalizedTime);
}

void Character::SetFacingOverride(const Direction* direction) { facingOverride = direction; }

const Character::Direction* Character::GetFacingOverride() { return facingOverride; }

} // namespace Game::Characters
