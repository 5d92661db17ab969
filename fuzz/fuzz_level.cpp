// The level file reader, its rules and the level tool's checks on what it accepts.
#include "FuzzInput.h"

#include "engine/Error.h"
#include "engine/Json.h"
#include "game/levels/LevelCheck.h"
#include "game/levels/LevelReader.h"
#include "solver/CompactBoard.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietLog();
    const std::string text = Fuzz::Text(data, size);
    Engine::Json json;
    try {
        json = Engine::JsonText::Parse(text, "fuzz");
    } catch (const Engine::DataError&) {
        return 0;
    }
    try {
        // The lenient read (the level tool's) must be safe to check and to lay out.
        const Game::Levels::LevelBlueprint shape = Game::Levels::LevelReader::FromJson(json, "fuzz");
        (void)Game::Levels::LevelProblems(shape);
        (void)Solver::CompactLevel::PlayabilityProblem(shape);
    } catch (const Engine::DataError&) {
    }
    try {
        const Game::Levels::LevelBlueprint b = Game::Levels::LevelReader::Parse(text, "fuzz");
        // What the game accepts writes and reads back unchanged.
        if (!(Game::Levels::LevelReader::FromJson(Game::Levels::LevelReader::ToJson(b), "again") == b)) std::abort();
        if (!Game::Levels::LevelProblems(b).empty()) std::abort();
    } catch (const Engine::DataError&) {
    }
    return 0;
}
