#pragma once
#include "engine/Scene.h"
#include "engine/Template.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Game::Moves::Animations {

// Creates a one-shot effect object (it removes itself when played); an empty template makes nothing.
inline Engine::SceneObject* SpawnEffect(Engine::Scene& scene, const Engine::Template& effect,
                                        const glm::vec3& position, const glm::quat& rotation)
{
    if (effect.IsEmpty()) return nullptr;
    Engine::SceneObject* object = scene.Instantiate(effect);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(rotation);
    return object;
}

} // namespace Game::Moves::Animations
