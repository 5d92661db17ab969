/*
 * Moves the data folder and the shared preferences to a fresh temporary folder for as long as the
 * object lives. The constructor returns early on failure with folder_ empty, and the destructor
 * takes an empty folder_ to mean that there is nothing to put back.
 */
#include "app/ScratchDataFolder.h"

#include "engine/FileSystem.h"
#include "engine/Preferences.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace App {

ScratchDataFolder::ScratchDataFolder() : previous_(Engine::FileSystem::DataFolder())
{
    // TMPDIR may name a missing folder or a file: then there is no scratch folder, which callers report.
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error || !std::filesystem::is_directory(temp, error)) return;
    std::string pattern = (temp / "meadowstep-scratch-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs this writable string, which then holds the
    // real name.
    if (!mkdtemp(pattern.data())) return;
    folder_ = pattern;
    Engine::FileSystem::SetDataFolder(folder_);
    Engine::Preferences::ResetShared(folder_ / "preferences.json");
}

ScratchDataFolder::~ScratchDataFolder()
{
    if (folder_.empty()) return;
    // Both are pointed back first, so neither refers to the folder when it is deleted.
    Engine::FileSystem::SetDataFolder(previous_);
    Engine::Preferences::ResetShared(previous_ / "preferences.json");
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

bool UseScratchUnlessGiven(bool folderGiven, std::optional<ScratchDataFolder>& scratch, const std::string& purpose)
{
    if (folderGiven) return true;
    scratch.emplace();
    if (scratch->Ready()) return true;
    scratch.reset();
    std::fprintf(stderr, "meadowstep: cannot make a temporary data folder%s; give one with --data-dir\n",
                 purpose.c_str());
    return false;
}

} // namespace App
