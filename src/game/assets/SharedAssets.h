#pragma once
#include "engine/Template.h"
#include "game/characters/CharacterType.h"
#include "game/moves/configuration/LegConfiguration.h"

#include <array>
#include <memory>

namespace Game::Assets {

// The templates and effects that the board, the move engine, input, undo and the pointers instantiate, and the
// leg configuration of the move engine.
struct SharedAssets {
    std::shared_ptr<const LegConfiguration> lc;
    Engine::Template selectionTemplate;
    Engine::Template tutorialPointerTemplate;
    Engine::Template hintPointerTemplate;
    Engine::Template eggTemplate;
    Engine::Template hatchingEggTemplate;
    Engine::Template bounceParticles;
    Engine::Template goalReachedParticles;
    Engine::Template undoParticles;
    Engine::Template levelCompletedParticles;
    std::array<Engine::Template, Characters::CHARACTER_TYPE_COUNT> characterTemplatesPerType;

    // An unknown kind or an empty template is a configuration fault.
    const Engine::Template& GetCharacterTemplate(Characters::CharacterType type) const;
};

} // namespace Game::Assets
