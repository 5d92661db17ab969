#pragma once
#include "game/characters/CharacterType.h"
#include "game/characters/Creature.h"

namespace Engine {
class Animator;
}
namespace Quillon::Data::Spatial {
class Direction;
}

namespace Game::Characters {

// A creature that can be swiped. Its scene object carries, somewhere below it, an Animator with the boolean
// "moving" and the trigger "bouncedOn", and an idle state named "idle".
class Character : public Creature {
public:
    using Direction = Quillon::Data::Spatial::Direction;

    static constexpr const char* MOVING = "moving";
    static constexpr const char* BOUNCED_ON = "bouncedOn";
    static constexpr const char* IDLE_STATE = "idle";

    CharacterType type = CharacterType::SNAIL;

    Character();

    const Direction& GetDirection() const { return *direction_; }
    void SetDirection(const Direction& direction) { direction_ = &direction; }
    // A random facing, also turning the scene object to its yaw. Used on placement and on hatching.
    void RandomizeDirection();
    // Faces the direction and turns the scene object to its yaw.
    void FaceDirection(const Direction& direction);
    void TriggerBouncedOn();

    // The animation controller on this object or below it; nullptr when the template has none.
    Engine::Animator* GetAnimator() const;
    // Starts the idle state at a point of its cycle (0..1).
    void PlayIdleFrom(float normalizedTime);

    // Tooling: when set, RandomizeDirection faces this direction instead of a random one (deterministic runs).
    static void SetFacingOverride(const Direction* direction);
    static const Direction* GetFacingOverride();

private:
    const Direction* direction_;
};

} // namespace Game::Characters
