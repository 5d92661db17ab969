#pragma once
#include "engine/JsonFwd.h"
#include "game/levels/LevelBlueprint.h"
#include "solver/BadInput.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tools {

// Input the tool cannot work with at all (a missing file, a file that is not a level, a bad option): exit code 2.
using Solver::BadInput;

// The level files named by the arguments: files as given, folders searched recursively for *.json, in natural
// order (Levels/1/2.json before Levels/1/10.json). A path that does not exist is BadInput.
// With `required`, finding no level file at all is BadInput: a check that checked nothing is no pass.
std::vector<std::filesystem::path> CollectLevelFiles(const std::vector<std::string>& arguments, bool required = false);

// "a2" < "a10": digit runs compare as numbers.
bool NaturalLess(const std::string& a, const std::string& b);

// The JSON text of a level file; BadInput when it cannot be read or is not a JSON object.
Engine::Json ReadLevelJson(const std::filesystem::path& path);

// Reads a level for playing: BadInput when it is not a level or cannot be played on the board.
Game::Levels::LevelBlueprint ReadPlayableLevel(const std::filesystem::path& path);

} // namespace Tools
