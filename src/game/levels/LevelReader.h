#pragma once
#include "engine/JsonFwd.h"
#include "framework/levels/LevelId.h"
#include "game/levels/Level.h"

#include <filesystem>
#include <string>

namespace Game::Levels {

// Reads level files. A missing file or one that is not a level is an Engine::DataError naming the file and the
// member at fault; an absent list reads as empty. Reading a file (Parse, ReadFromResources, ReadFromFileSystem)
// also applies every rule of a playable level (LevelProblems), so the game never builds a board the level tool
// would refuse.
class LevelReader {
public:
    static constexpr const char* LEVELS_DIRECTORY = "Levels/";

    // "Levels/<pack>/<level>" among the game's resources.
    static std::string ResourcePath(const Quillon::Levels::Core::LevelId& levelId);
    static Level ReadFromResources(const Quillon::Levels::Core::LevelId& levelId);
    static LevelBlueprint ReadFromFileSystem(const std::filesystem::path& path);
    // Parses a level text and checks it; sourceName prefixes every error message.
    static LevelBlueprint Parse(const std::string& text, const std::string& sourceName);
    // The members and their types only, with coordinates inside the largest board; the level rules are left to
    // Check (the level tool reports them one by one).
    static LevelBlueprint FromJson(const Engine::Json& json, const std::string& sourceName);
    // A DataError with the first of the level's problems, when it has any.
    static void Check(const LevelBlueprint& blueprint, const std::string& sourceName);
    static Engine::Json ToJson(const LevelBlueprint& blueprint);
};

} // namespace Game::Levels
