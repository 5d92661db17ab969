#pragma once
#include "framework/levels/LevelId.h"
#include "game/levels/LevelBlueprint.h"

namespace Game::Levels {

// A blueprint together with the identifier it was read for.
struct Level {
    Quillon::Levels::Core::LevelId id;
    LevelBlueprint blueprint;
};

} // namespace Game::Levels
