#pragma once
#include "framework/levels/LevelId.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game::UI::Results {

// The screens between levels (data/config/results.json): how often a restart offers the skip and when the rating
// prompt comes. What they cost and pay is among the prices.
struct ResultsSettings {
    static constexpr const char* RESOURCE = "config/results.json";

    // k > 0: every k-th restart of a level; -1: every restart; 0: never.
    std::int32_t restartsBeforeDisplaying = 3;
    std::vector<Quillon::Levels::Core::LevelId> showAfterLevels;

    // Every member is required; a missing or malformed one is a DataError naming the file and the member.
    static ResultsSettings FromText(const std::string& text, const std::string& sourceName);
    static ResultsSettings Load();
};

} // namespace Game::UI::Results
