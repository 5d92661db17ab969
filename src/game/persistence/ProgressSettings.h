#pragma once
#include "framework/cryptography/AesEncryptor.h"
#include "framework/items/RegeneratingItem.h"
#include "game/persistence/LevelPack.h"

#include <string>
#include <vector>

namespace Game::Persistence {

// The configuration of saved progress: the file key, the earnings, the video-hint item and the pack table.
struct ProgressSettings {
    // Overrides the configured key: 32 hexadecimal digits.
    static constexpr const char* KEY_VARIABLE = "MEADOWSTEP_PROGRESS_KEY";

    Quillon::Cryptography::Key key{};
    int earningsPerLevel = 0;
    int earningsLastLevel = 0;
    Quillon::Items::RegeneratingItem videoHints;
    std::vector<LevelPack> levelPacks;

    // From config/progress.json and config/packs.json among the resources, then the environment. A malformed key
    // or table is a DataError; the key itself never appears in a message.
    static ProgressSettings Load();
    static ProgressSettings FromJson(const std::string& progressText, const std::string& packsText, const char* keyOverride);
};

} // namespace Game::Persistence
