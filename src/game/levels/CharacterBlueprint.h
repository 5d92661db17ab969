#pragma once
#include "game/characters/CharacterType.h"
#include "game/levels/PositionedEntity.h"

namespace Game::Levels {

// A creature standing on the board when the level starts.
struct CharacterBlueprint : PositionedEntity {
    Characters::CharacterType type = Characters::CharacterType::SNAIL;

    CharacterBlueprint() = default;
    CharacterBlueprint(std::int32_t x_, std::int32_t z_, Characters::CharacterType type_)
        : PositionedEntity(x_, z_), type(type_)
    {
    }

    friend bool operator==(const CharacterBlueprint& a, const CharacterBlueprint& b)
    {
        return a.x == b.x && a.z == b.z && a.type == b.type;
    }
};

} // namespace Game::Levels
