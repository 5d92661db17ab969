#pragma once
#include <filesystem>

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

} // namespace App
