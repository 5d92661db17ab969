#pragma once
#include "engine/SceneObject.h"
#include "game/characters/CharacterType.h"

namespace App::Art {

// The visual builder of the character templates: the body parts of the creature of that kind, their poser and a
// soft shadow kept on the board.
void BuildCreatureVisual(Engine::SceneObject& root, Game::Characters::CharacterType type);
// The egg's shell, its spots (tinted after the kind that will hatch from it) and its shadow.
void BuildEggVisual(Engine::SceneObject& root);
// The colour that stands for a kind (egg spots, hatch effect).
glm::vec4 CreatureColor(Game::Characters::CharacterType type);
const char* CreatureKey(Game::Characters::CharacterType type);

} // namespace App::Art
