#pragma once
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "game/assets/SharedAssets.h"
#include "game/assets/Theme.h"
#include "game/characters/CharacterType.h"

#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

namespace Game::Assets {

// Plain stand-in templates (a renderer and the children the board expects) so that tests and the headless game
// can build a board before the real look exists.
namespace PlaceholderTemplates {

// Adds what a character template needs beyond the Character itself (its movement kind, for one).
using CharacterDecorator = std::function<void(Engine::SceneObject& root, Characters::CharacterType type)>;

// A cell: a Slot on the root, the platform tile as first child with a renderer.
Engine::Template Slot();
// A wall: a Wall on the root whose mainWallObject is its rendered child.
Engine::Template Wall();
// An object with a renderer and nothing else: effects, pointers, the selection marker.
Engine::Template Plain(const std::string& name);
Engine::Template Egg();
Engine::Template Character(Characters::CharacterType type, const CharacterDecorator& decorate = {});

Theme MakeTheme(const std::string& name = "placeholder", const glm::vec4& levelButtonColor = glm::vec4(1.0f));
// Every template filled. The decorator gives each character template its movement (AddMovement with the
// creature settings, for instance); lc is the leg configuration, empty unless given.
SharedAssets MakeSharedAssets(const CharacterDecorator& decorate = {},
                              std::shared_ptr<const LegConfiguration> lc = nullptr);

} // namespace PlaceholderTemplates

} // namespace Game::Assets
