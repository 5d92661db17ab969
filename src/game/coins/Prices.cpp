/*
 * Turns the JSON text of the price file into a Prices value, reading six whole numbers that share
 * one allowed range. Load fetches the resource's text and hands it to FromText.
 */
#include "game/coins/Prices.h"

#include "engine/ConfigReader.h"
#include "engine/Json.h"
#include "engine/Resources.h"

namespace Game::Coins {

namespace {
constexpr int MAX_AMOUNT = 1000000;
}

Prices Prices::FromText(const std::string& text, const std::string& sourceName)
{
    const Engine::Json json = Engine::ConfigReader::ParseObject(text, sourceName);
    const Engine::ConfigReader config(json, sourceName);
    Prices prices;
    prices.unlockLevelPrice = config.Int("unlockLevelPrice", 0, MAX_AMOUNT);
    prices.coinHintPrice = config.Int("coinHintPrice", 0, MAX_AMOUNT);
    prices.extraMovePrice = config.Int("extraMovePrice", 0, MAX_AMOUNT);
    prices.skipLevelPrice = config.Int("skipLevelPrice", 0, MAX_AMOUNT);
    prices.ratingReward = config.Int("ratingReward", 0, MAX_AMOUNT);
    prices.followReward = config.Int("followReward", 0, MAX_AMOUNT);
    // Comes after all the reads, so a new price has to be read above this line.
    config.RefuseUnknown();
    return prices;
}

Prices Prices::Load() { return FromText(Engine::Resources::LoadTextOrFail(RESOURCE), RESOURCE); }

} // namespace Game::Coins
