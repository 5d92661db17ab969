#pragma once
#include "engine/JsonFwd.h"
#include "game/levels/LevelBlueprint.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tools {

struct Validation {
    // Each a message without the file's name.
    std::vector<std::string> problems;
    // The level as read, when its shape allowed reading it.
    std::optional<Game::Levels::LevelBlueprint> blueprint;

    bool Valid() const { return problems.empty(); }
};

// Every check of a shipped level file: its JSON shape and member types, the board's invariants, the standardised
// form, the stored solution and pointer count, and the Levels/<pack>/<level>.json path numbered without gaps.
// BadInput when the file cannot be read or is not a JSON object.
Validation ValidateLevelFile(const std::filesystem::path& path);

// The members of the text that the level format does not know, or that a shipped level must have.
std::vector<std::string> ShapeProblems(const Engine::Json& json);
// The checks on the level's content: the game's own level rules (Game::Levels::LevelProblems).
std::vector<std::string> ContentProblems(const Game::Levels::LevelBlueprint& blueprint);
// The path's form and the numbering of its neighbours on disk; empty when fine.
std::optional<std::string> PathProblem(const std::filesystem::path& path);

} // namespace Tools
