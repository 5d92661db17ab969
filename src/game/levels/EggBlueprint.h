#pragma once
#include "game/characters/CharacterType.h"
#include "game/levels/PositionedEntity.h"

namespace Game::Levels {

// An egg lying on the board; it hatches into a creature of characterType.
struct EggBlueprint : PositionedEntity {
    Characters::CharacterType characterType = Characters::CharacterType::SNAIL;

    EggBlueprint() = default;
    EggBlueprint(std::int32_t x_, std::int32_t z_, Characters::CharacterType characterType_)
        : PositionedEntity(x_, z_), characterType(characterType_)
    {
    }

    friend bool operator==(const EggBlueprint& a, const EggBlueprint& b)
    {
        return a.x == b.x && a.z == b.z && a.characterType == b.characterType;
    }
};

} // namespace Game::Levels
