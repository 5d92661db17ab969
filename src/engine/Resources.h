#pragma once
#include "engine/FileSystem.h"
#include <filesystem>
#include <optional>
#include <string>

namespace Engine::Resources {

// Text resources by resource path ("Levels/1/3" or "config/legs.json") under the data folder of the game.
// A path without an extension gets ".json". Paths that climb out of the folder are refused.
// The whole resource, or why it could not be read (missing, not a regular file, too large, unreadable).
FileSystem::ReadOutcome ReadResource(const std::string& resourcePath);
std::optional<std::string> LoadText(const std::string& resourcePath);
// Like LoadText, but a missing resource is a DataError naming the path.
std::string LoadTextOrFail(const std::string& resourcePath);

std::filesystem::path Root();
void SetRoot(const std::filesystem::path& root);
// The shipped data folder, found from the program's own place: ../share/meadowstep beside its bin folder.
std::filesystem::path FindDefaultRoot();

} // namespace Engine::Resources
