/*
 * Places the creature from the configuration's curves, then scales it if the leg is a fall, and on
 * the first call sets off the bounce reaction. Position and scale are computed anew each time;
 * only the bounce depends on earlier calls.
 */
#include "game/moves/animations/TranslationLegAnimation.h"

#include "game/assets/SharedAssets.h"
#include "game/characters/Character.h"
#include "game/moves/animations/Effects.h"
#include "game/moves/configuration/LegConfiguration.h"
#include "game/moves/core/LegTypes.h"
#include "game/slots/Slot.h"

namespace Game::Moves::Animations {

void TranslationLegAnimation::Apply(Slots::Slot& from, Slots::Slot& to, float progress, const Assets::SharedAssets& a)
{
    Engine::Transform& transform = creature_->GetTransform();
    glm::vec3 position = transform.Position();
    // An empty curve leaves its part of the position as it was, so a leg may move only sideways or
    // only up and down.
    if (!cfg_->translationXz.IsEmpty()) {
        float t = cfg_->translationXz.Evaluate(progress);
        position.x = static_cast<float>(from.x) + static_cast<float>(to.x - from.x) * t;
        position.z = static_cast<float>(from.z) + static_cast<float>(to.z - from.z) * t;
    }
    if (!cfg_->translationY.IsEmpty()) position.y = cfg_->translationY.Evaluate(progress);
    transform.SetPosition(position);

    // Uses the height just set above, so the scale belongs to this frame's position.
    if (Core::LegTypes::IsFall(cfg_->type)) transform.SetLocalScale(glm::vec3(a.lc->fallScaleCurve.Evaluate(position.y)));

    if (!started_ && Core::LegTypes::IsBounce(cfg_->type)) {
        if (Characters::Character* bouncedOn = from.GetCharacter()) {
            bouncedOn->TriggerBouncedOn();
            SpawnEffect(creature_->GetScene(), a.bounceParticles,
                        glm::vec3(static_cast<float>(from.x), 0.0f, static_cast<float>(from.z)),
                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }
    // Set even when no character stood on the cell, so one arriving there later in the leg sets
    // nothing off.
    started_ = true;
}

} // namespace Game::Moves::Animations
