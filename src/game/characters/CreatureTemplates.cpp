/*
 * Builds the templates from which creatures are made: each pairs a name with a function that adds
 * the components to a root object. For characters, the kind's settings reach the movement
 * component through AddMovement; eggs get no movement.
 */
#include "game/characters/CreatureTemplates.h"

#include "engine/Animator.h"
#include "engine/SceneObject.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/characters/Egg.h"

namespace Game::Characters {

Engine::Template BuildCharacterTemplate(CharacterType type, const MovementSettings& settings,
                                        const Assets::SharedAssets* a, CreatureVisualBuilder visual)
{
    // The function keeps its own copies of the settings and the visual builder, so the caller may
    // drop or change its own afterwards without affecting the template. The pointer is copied, not
    // what it points to.
    return Engine::Template{CharacterTypeTitle(type), [type, settings, a, visual](Engine::SceneObject& root) {
                                auto* character = root.AddComponent<Character>();
                                character->type = type;
                                AddMovement(root, settings, a);
                                root.AddComponent<Engine::Animator>();
                                // Runs last, so the builder finds the other components already on
                                // the root. The test is needed because the default is an empty
                                // function, and calling one throws.
                                if (visual) visual(root, type);
                            }};
}

std::array<Engine::Template, CHARACTER_TYPE_COUNT> BuildCharacterTemplates(const CreatureSettings& settings,
                                                                           const Assets::SharedAssets* a,
                                                                           const CreatureVisualBuilder& visual)
{
    std::array<Engine::Template, CHARACTER_TYPE_COUNT> templates;
    // The loop number serves as both the kind and the array index, which works because the enum
    // runs from 0 to 8 without gaps.
    for (int i = 0; i < CHARACTER_TYPE_COUNT; ++i) {
        auto type = static_cast<CharacterType>(i);
        templates[static_cast<std::size_t>(i)] = BuildCharacterTemplate(type, settings.For(type), a, visual);
    }
    return templates;
}

Engine::Template BuildEggTemplate(EggVisualBuilder visual)
{
    // The Egg keeps its default characterType here, since the function has no kind to give it.
    return Engine::Template{"Egg", [visual](Engine::SceneObject& root) {
                                root.AddComponent<Egg>();
                                root.AddComponent<Engine::Animator>();
                                if (visual) visual(root);
                            }};
}

} // namespace Game::Characters
