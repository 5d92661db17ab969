#pragma once
#include "framework/levels/LevelId.h"

#include <cstdint>
#include <string>

namespace Game::UI::Hints {

// The hints' tuning (data/config/hints.json; the coin hint's price is among the prices): when the attention arrow comes back,
// the level that teaches hints and how long the not-enough-coins notice stays. (The coin display's timing lives in
// the same file, read by the display.)
struct HintSettings {
    static constexpr const char* RESOURCE = "config/hints.json";

    std::int32_t restartsBeforeFirstAttentionArrow = 2;
    // Every how many restarts from then on; 0: only at the first, -1: at every restart from then on.
    std::int32_t attentionArrowFrequency = 3;
    Quillon::Levels::Core::LevelId hintTutorialLevel{1, 1};
    float notEnoughCoinsSeconds = 2.0f;

    // A missing or malformed member is a DataError naming the file and the member.
    static HintSettings FromText(const std::string& text, const std::string& sourceName);
    static HintSettings Load();
};

} // namespace Game::UI::Hints
