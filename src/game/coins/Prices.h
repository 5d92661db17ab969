#pragma once
#include <string>

namespace Game::Coins {

// The game's prices and rewards in one file (data/config/prices.json): what the player pays for a level unlocked
// ahead, a hint, an extra move and a skip, and what rating the game and following its page pay. What a solved
// level earns stays with the progress settings, which the saved progress is counted by.
struct Prices {
    static constexpr const char* RESOURCE = "config/prices.json";

    int unlockLevelPrice = 0;
    int coinHintPrice = 0;
    int extraMovePrice = 0;
    int skipLevelPrice = 0;
    int ratingReward = 0;
    int followReward = 0;

    // Every member is a whole number from 0 to 1000000 and no other member is allowed; anything else is a
    // DataError naming the file and the member.
    static Prices FromText(const std::string& text, const std::string& sourceName);
    static Prices Load();
};

} // namespace Game::Coins
