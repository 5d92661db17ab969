#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace App {

// A data folder of its own for a check run (autoplay, headless, captures): progress and preferences go there and
// it is removed afterwards, so the player's own are never touched. The previous folders come back at the end.
class ScratchDataFolder {
public:
    ScratchDataFolder();
    ~ScratchDataFolder();
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    // False when no temporary folder could be made; nothing was redirected then.
    bool Ready() const { return !folder_.empty(); }

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

// A check run keeps its progress in the folder given with --data-dir, else in a scratch folder made into
// `scratch`. False, said on standard error, when a scratch folder was needed and none could be made. `purpose`
// ends the message (" for autoplay").
bool UseScratchUnlessGiven(bool folderGiven, std::optional<ScratchDataFolder>& scratch,
                           const std::string& purpose = {});

} // namespace App
