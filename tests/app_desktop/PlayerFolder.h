#pragma once
#include "engine/FileSystem.h"
#include "engine/Preferences.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace DesktopTests {

// A fresh, empty player's data folder for a test of the whole game (temp/meadowstep-<name>-XXXXXX): the game's
// data folder and the home of its stored preferences until the next one is made. The test removes it.
inline std::filesystem::path MakePlayerFolder(const std::string& name)
{
    std::string pattern = (std::filesystem::temp_directory_path() / ("meadowstep-" + name + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    const std::filesystem::path folder = pattern;
    Engine::FileSystem::SetDataFolder(folder);
    Engine::Preferences::ResetShared(folder / "preferences.json");
    return folder;
}

} // namespace DesktopTests
