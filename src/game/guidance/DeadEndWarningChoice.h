#pragma once

namespace Game::Guidance {

// Whether the game warns at a dead end, as the player chose it in the settings: stored 1 warns in every pack, 0
// in none; without a choice (or with a value that is neither) it warns in the first packs only.
struct DeadEndWarningChoice {
    static constexpr const char* PREF_KEY = "MDW_dead_end_warning";

    static bool InForce(int packNo, int defaultPacksUpTo);
    // Stores the choice for every pack; saving is left to whoever saves the preferences.
    static void Choose(bool warn);
};

} // namespace Game::Guidance
