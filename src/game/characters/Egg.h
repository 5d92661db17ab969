#pragma once
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/characters/CharacterType.h"
#include "game/characters/Creature.h"

namespace Game::Assets {
struct SharedAssets;
}

namespace Game::Characters {

class Character;

// A creature that cannot be swiped: it blocks walkers, can be pushed and hatches when landed on.
class Egg : public Creature {
public:
    // The kind that hatches from it, where the hatched character goes, and where its template comes from; set by
    // board construction.
    CharacterType characterType = CharacterType::SNAIL;
    Engine::Ref<Engine::SceneObject> charactersParent;
    const Assets::SharedAssets* a = nullptr;

    // Creates the hatching character now: invisible, randomly facing, at the egg's world position.
    Character* InstantiateCharacter();

protected:
    // Eggs lie in random orientations.
    void Awake() override;
};

} // namespace Game::Characters
