/*
 * Maps an end action onto one engine call, aimed either at the component itself or at the scene
 * object that carries it.
 */
#include "framework/animation/AnimationEndAction.h"

#include "engine/Scene.h"

namespace Quillon::Animation {

void PerformEndAction(Engine::Component& component, AnimationEndAction action)
{
    // There is no default branch, so a value outside the enumeration does nothing, just like NONE.
    switch (action) {
    case AnimationEndAction::NONE: break;
    case AnimationEndAction::DESTROY_GAME_OBJECT:
        component.GetScene().Destroy(&component.GetSceneObject(), Engine::DestroyMode::SAFE);
        break;
    case AnimationEndAction::DESTROY_COMPONENT:
        component.GetScene().Destroy(&component, Engine::DestroyMode::SAFE);
        break;
    case AnimationEndAction::DEACTIVATE_GAME_OBJECT: component.GetSceneObject().SetActive(false); break;
    case AnimationEndAction::DISABLE_COMPONENT: component.SetEnabled(false); break;
    }
}

} // namespace Quillon::Animation
