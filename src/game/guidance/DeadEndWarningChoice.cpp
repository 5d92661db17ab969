/*
 * Reads the shared preferences afresh on each query, so a new choice counts at once; the pack
 * number matters only without a usable stored value.
 */
#include "game/guidance/DeadEndWarningChoice.h"

#include "engine/Preferences.h"

namespace Game::Guidance {

bool DeadEndWarningChoice::InForce(int packNo, int defaultPacksUpTo)
{
    const Engine::Preferences& preferences = Engine::Preferences::Shared();
    if (preferences.HasKey(PREF_KEY)) {
        const int stored = preferences.GetInt(PREF_KEY, -1);
        if (stored == 0 || stored == 1) return stored == 1;
    }
    // Pack numbers below 1 get no warning by default.
    return packNo >= 1 && packNo <= defaultPacksUpTo;
}

void DeadEndWarningChoice::Choose(bool warn) { Engine::Preferences::Shared().SetInt(PREF_KEY, warn ? 1 : 0); }

} // namespace Game::Guidance
