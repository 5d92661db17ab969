/*
 * The first call hides the egg and spawns the hatching effect at the egg's place and rotation;
 * every call scales the character.
 */
#include "game/moves/animations/HatchLegAnimation.h"

#include "game/assets/SharedAssets.h"
#include "game/characters/Character.h"
#include "game/characters/Egg.h"
#include "game/moves/animations/Effects.h"

namespace Game::Moves::Animations {

void HatchLegAnimation::Apply(Slots::Slot&, Slots::Slot&, float progress, const Assets::SharedAssets& a)
{
    if (!started_) {
        egg_->ScaleToZero();
        const Engine::Transform& eggTransform = egg_->GetTransform();
        SpawnEffect(egg_->GetScene(), a.hatchingEggTemplate, eggTransform.Position(), eggTransform.Rotation());
        started_ = true;
    }
    // Also runs on the first call, so the character has its starting scale as soon as the egg is
    // hidden.
    character_->GetTransform().SetLocalScale(glm::vec3(cfg_->characterScale.Evaluate(progress)));
}

} // namespace Game::Moves::Animations
