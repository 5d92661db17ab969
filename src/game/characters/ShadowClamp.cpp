/*
 * Rewrites only the y of the shadow's position: a parent at 1.5 gives 0, one at -2 gives -2, and
 * no parent counts as 0.
 */
#include "game/characters/ShadowClamp.h"

#include "engine/SceneObject.h"

#include <algorithm>

namespace Game::Characters {

void ShadowClamp::Clamp()
{
    Engine::Transform& transform = GetTransform();
    Engine::Transform* parent = transform.Parent();
    float parentHeight = parent ? parent->Position().y : 0.0f;
    glm::vec3 position = transform.Position();
    position.y = std::min(parentHeight, 0.0f);
    transform.SetPosition(position);
}

} // namespace Game::Characters
