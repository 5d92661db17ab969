#pragma once
#include "engine/Json.h"
#include "framework/items/RegeneratingItemStatus.h"
#include "framework/levels/LevelId.h"

#include <cstdint>
#include <vector>

namespace Game::Persistence {

// The saved progress. Written as compact JSON with the members in this order.
class ProgressFile {
public:
    Quillon::Levels::Core::LevelId currentLevel = Quillon::Levels::Core::LevelId::FirstLevel();
    // At most one entry per pack, holding the highest level completed in it; in order of first completion.
    std::vector<Quillon::Levels::Core::LevelId> completedLevels;
    std::int32_t coins = 0;
    Quillon::Items::RegeneratingItemStatus videoHints;
    bool ratedGame = false;
    bool visitedFacebookPage = false;

    // Every member is a value, so a copy is a deep one.
    ProgressFile Copy() const { return *this; }
};

MEADOW_JSON_RECORD(ProgressFile, currentLevel, completedLevels, coins, videoHints, ratedGame, visitedFacebookPage)

} // namespace Game::Persistence
