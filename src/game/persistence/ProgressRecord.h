#pragma once
#include "game/persistence/LevelPack.h"
#include "game/persistence/ProgressFile.h"

#include <string>
#include <vector>

namespace Game::Persistence {

// What a decrypted record is checked against: the pack table and the video-hint capacity of this build.
struct ProgressRules {
    std::vector<LevelPack> levelPacks;
    std::int32_t videoHintCapacity = 0;
};

// Reads a decrypted progress record member by member. A text that is not a JSON object is no record at all
// (an Engine::DataError, so that the file is set aside). Within a record every member is checked: a member of the
// wrong type is reset to its default, a number out of range is clamped, a completed level of a pack that no longer
// exists is dropped and a current level that does not exist is replaced by the first level not yet completed.
// Each repair is described in `repairs` (and logged by the caller), so nothing changes silently.
struct ProgressRecordRead {
    ProgressFile file;
    std::vector<std::string> repairs;
};
ProgressRecordRead ReadProgressRecord(const std::string& text, const ProgressRules& rules);

// The same checks on a record already in memory.
std::vector<std::string> RepairProgressRecord(ProgressFile& file, const ProgressRules& rules);

} // namespace Game::Persistence
