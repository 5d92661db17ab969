#include "app/ScratchDataFolder.h"

#include "engine/FileSystem.h"
#include "engine/Preferences.h"

#include <cstdlib>
#include <string>

namespace App {

ScratchDataFolder::ScratchDataFolder() : previous_(Engine::FileSystem::DataFolder())
{
    std::string pattern = (std::filesystem::temp_directory_path() / "meadowstep-scratch-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    folder_ = pattern;
    Engine::FileSystem::SetDataFolder(folder_);
    Engine::Preferences::ResetShared(folder_ / "preferences.json");
}

ScratchDataFolder::~ScratchDataFolder()
{
    if (folder_.empty()) return;
    Engine::FileSystem::SetDataFolder(previous_);
    Engine::Preferences::ResetShared(previous_ / "preferences.json");
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

} // namespace App
