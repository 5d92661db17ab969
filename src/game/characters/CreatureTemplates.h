#pragma once
#include "engine/Template.h"
#include "game/characters/CreatureSettings.h"

#include <array>
#include <functional>

namespace Game::Characters {

// Adds the drawn parts (meshes, shadow with its ShadowClamp, ...) to a creature's root object.
using CreatureVisualBuilder = std::function<void(Engine::SceneObject& root, CharacterType type)>;
using EggVisualBuilder = std::function<void(Engine::SceneObject& root)>;

// A character's template: its Character (of that kind), the movement component of the settings with its fields,
// an Animator, then whatever the visual builder adds. `a` must outlive the template's instances.
Engine::Template BuildCharacterTemplate(CharacterType type, const MovementSettings& settings,
                                        const Assets::SharedAssets* a, CreatureVisualBuilder visual = {});
// One template per kind, indexed by CharacterType.
std::array<Engine::Template, CHARACTER_TYPE_COUNT> BuildCharacterTemplates(const CreatureSettings& settings,
                                                                           const Assets::SharedAssets* a,
                                                                           const CreatureVisualBuilder& visual = {});
// The egg's template: its Egg (board construction fills in its kind), an Animator, then the visuals.
Engine::Template BuildEggTemplate(EggVisualBuilder visual = {});

} // namespace Game::Characters
