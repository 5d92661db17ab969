/*
 * Gives each egg a random turn about the vertical axis when it awakes and creates the character
 * that hatches from it. The character comes from the shared template for the egg's kind.
 */
#include "game/characters/Egg.h"

#include "engine/Error.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "game/assets/SharedAssets.h"
#include "game/characters/Character.h"

namespace Game::Characters {

void Egg::Awake() { GetTransform().Rotate(glm::vec3(0.0f, 1.0f, 0.0f), static_cast<float>(Engine::Random::Range(0, 360)), Engine::Space::WORLD); }

Character* Egg::InstantiateCharacter()
{
    if (!a) Engine::Fail("Egg has no shared assets: ", GetSceneObject().Name());
    Engine::SceneObject* object = GetScene().Instantiate(a->GetCharacterTemplate(characterType), charactersParent.Get());
    auto* character = object->GetComponent<Character>();
    if (!character) Engine::Fail("Character template has no Character: ", object->Name());
    character->RandomizeDirection();
    character->ScaleToZero();
    // Set after instantiation under the parent, so that the character ends at the egg's position.
    object->GetTransform().SetPosition(GetTransform().Position());
    return character;
}

} // namespace Game::Characters
