/*
 * The first call ties the character to the tile, stores the tile's rotation and spawns the
 * particles. Each call then rebuilds the flip from that stored rotation and scales the character.
 */
#include "game/moves/animations/GoalReachedLegAnimation.h"

#include "framework/data/Direction.h"
#include "game/assets/SharedAssets.h"
#include "game/characters/Character.h"
#include "game/moves/animations/Effects.h"
#include "game/slots/Slot.h"

namespace Game::Moves::Animations {

void GoalReachedLegAnimation::Apply(Slots::Slot& from, Slots::Slot&, float progress, const Assets::SharedAssets& a)
{
    Engine::SceneObject* tile = from.GetThePlatform();
    if (!started_) {
        // From now on the character turns with the tile.
        character_->GetSceneObject().SetParent(tile, true);
        startRotation_ = tile->GetTransform().Rotation();
        SpawnEffect(from.GetScene(), a.goalReachedParticles, from.CopyPosition(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        started_ = true;
    }
    float b = tileRotationCurve_->Evaluate(progress);
    Engine::Transform& t = tile->GetTransform();
    // Rotate adds to the current rotation, so without this reset the angles would pile up from
    // frame to frame.
    t.SetRotation(startRotation_);
    // For a direction with z 1 and b at 0.5 this turns the tile 90 degrees about the world x axis.
    t.Rotate(glm::vec3(1.0f, 0.0f, 0.0f), b * static_cast<float>(direction_->z * 180), Engine::Space::WORLD);
    t.Rotate(glm::vec3(0.0f, 0.0f, 1.0f), b * static_cast<float>(direction_->x * -180), Engine::Space::WORLD);
    character_->GetTransform().SetLocalScale(glm::vec3(characterScaleCurve_->Evaluate(progress)));
}

} // namespace Game::Moves::Animations
