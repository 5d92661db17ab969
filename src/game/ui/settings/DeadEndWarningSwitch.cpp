/*
 * Reports whether the dead-end warning is in force for the current level's pack, and toggles by
 * choosing the opposite of that answer.
 */
#include "game/ui/settings/DeadEndWarningSwitch.h"

#include "game/guidance/DeadEndWarningChoice.h"
#include "game/levels/CurrentLevel.h"

namespace Game::UI::Settings {

bool DeadEndWarningSwitch::IsEnabled() const
{
    // Without a level in play, pack 1 decides.
    const int pack = currentLevel ? currentLevel->id.packNo : 1;
    return Guidance::DeadEndWarningChoice::InForce(pack, defaultPacksUpTo);
}

void DeadEndWarningSwitch::ToggleEnabled() { Guidance::DeadEndWarningChoice::Choose(!IsEnabled()); }

} // namespace Game::UI::Settings
