/*
 * Reads the level id from progress on waking; ChangeTo alters only this copy and zeroes restarts,
 * so saving takes a separate Persist.
 */
#include "game/levels/CurrentLevel.h"

#include "game/persistence/Progress.h"

namespace Game::Levels {

void CurrentLevel::Awake()
{
    if (auto* p = progress.Get()) id = p->GetCurrentLevel();
}

void CurrentLevel::ChangeTo(const Quillon::Levels::Core::LevelId& newLevelId)
{
    id = newLevelId;
    restarts = 0;
}

void CurrentLevel::Persist()
{
    if (auto* p = progress.Get()) p->UpdateCurrentLevel(id);
}

} // namespace Game::Levels
