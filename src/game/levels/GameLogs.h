#pragma once

namespace Game::Levels {

// Authoring switches, all off in the released game.
struct GameLogs {
    // Records the counted moves played as a solution text and logs it when the level is completed.
    static inline bool SOLUTION = false;
};

} // namespace Game::Levels
