/*
 * Sets the character's place and flatness and the wall's height straight from progress. Nothing is
 * remembered between calls, so any progress can be applied in any order.
 */
#include "game/moves/animations/CrawlLegAnimation.h"

#include "game/characters/Character.h"
#include "game/slots/Slot.h"

namespace Game::Moves::Animations {

void CrawlLegAnimation::Apply(Slots::Slot& from, Slots::Slot& to, float progress, const Assets::SharedAssets&)
{
    Engine::Transform& transform = character_->GetTransform();
    glm::vec3 position = transform.Position();
    float t = cfg_->translationXz.Evaluate(progress);
    // From x 2 to x 3 with t at 0.25 gives 2.25. The height keeps its current value.
    position.x = static_cast<float>(from.x) + static_cast<float>(to.x - from.x) * t;
    position.z = static_cast<float>(from.z) + static_cast<float>(to.z - from.z) * t;
    transform.SetPosition(position);

    glm::vec3 scale = transform.LocalScale();
    scale.y = cfg_->scaleY.Evaluate(progress);
    transform.SetLocalScale(scale);

    // With no wall, only the character is animated.
    if (Engine::SceneObject* wall = wall_.Get()) {
        glm::vec3 local = wall->GetTransform().LocalPosition();
        local.y = cfg_->wallTranslationY.Evaluate(progress);
        wall->GetTransform().SetLocalPosition(local);
    }
}

} // namespace Game::Moves::Animations
