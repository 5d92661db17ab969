/*
 * Narrows the game's creature settings to what decides a swipe, copying by index, so both perType
 * arrays must order the creature types alike.
 */
#include "solver/CreatureSettings.h"

namespace Solver {

CreatureSettings CreatureSettings::From(const Game::Characters::CreatureSettings& game, int legRetreatTravelDistance)
{
    CreatureSettings settings;
    for (std::size_t i = 0; i < settings.perType.size(); ++i)
        settings.perType[i] = {game.perType[i].movement, game.perType[i].travelDistance};
    settings.retreatTravelDistance = game.retreatTravelDistance.value_or(legRetreatTravelDistance);
    return settings;
}

} // namespace Solver
