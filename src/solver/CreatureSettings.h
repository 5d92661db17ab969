#pragma once
#include "game/characters/CharacterType.h"
#include "game/characters/CreatureSettings.h"

#include <array>

namespace Solver {

using Game::Characters::MovementKind;

// What decides the outcome of a swipe per creature kind: its movement kind and how far it goes. Durations play no
// part in outcomes.
struct CreatureMovement {
    MovementKind kind = MovementKind::GROUND;
    // Cells walked, flown or crawled; unused by jumpers and pushers.
    int travelDistance = 1;

    friend bool operator==(const CreatureMovement&, const CreatureMovement&) = default;
};

struct CreatureSettings {
    std::array<CreatureMovement, Game::Characters::CHARACTER_TYPE_COUNT> perType{};
    // How far a caterpillar walks away when something runs into it.
    int retreatTravelDistance = 1;

    const CreatureMovement& For(Game::Characters::CharacterType type) const
    {
        return perType[static_cast<std::size_t>(type)];
    }

    // The outcome-deciding part of the game's settings; the retreat distance is the creatures file's when it
    // gives one, else the leg configuration's.
    static CreatureSettings From(const Game::Characters::CreatureSettings& game, int legRetreatTravelDistance);

    friend bool operator==(const CreatureSettings&, const CreatureSettings&) = default;
};

} // namespace Solver
