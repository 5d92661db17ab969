/*
 * Loads the settings the tools play with, hands them on in the forms the compact model and the
 * move engine take, and replays solutions through that engine. Load fills both members, and
 * Compact and EngineOptions then read them without changing them. Data faults come out as
 * BadInput, while a failed replay is returned as text.
 */
#include "tools/GameConfiguration.h"

#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "game/moves/configuration/LegConfigurationReader.h"
#include "tools/LevelFiles.h"

#include <fstream>
#include <sstream>

namespace Tools {

GameConfiguration GameConfiguration::Load(const std::optional<std::string>& creaturesFile)
{
    GameConfiguration configuration;
    try {
        configuration.creatures = Game::Characters::CreatureSettings::Load();
        configuration.legs = Game::Moves::Configuration::LegConfigurationReader::Load();
    } catch (const Engine::DataError& e) {
        throw BadInput(std::string("the game's configuration: ") + e.what());
    }
    if (creaturesFile) {
        std::error_code error;
        // With the error code the test returns false instead of throwing, so a missing path and a
        // folder get the same message.
        if (!std::filesystem::is_regular_file(*creaturesFile, error))
            throw BadInput(*creaturesFile + ": no such creatures file");
        std::ifstream in(*creaturesFile, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Tests in and not text. Inserting an empty buffer sets the fail bit of text only, so an
        // empty file gets past here and reaches the parser as empty text.
        if (!in) throw BadInput(*creaturesFile + ": cannot read the creatures file");
        try {
            // The overrides are applied to the settings loaded above, so this step has to come
            // second. The leg configuration is not touched by the creatures file.
            configuration.creatures = configuration.creatures.WithOverrides(
                Engine::JsonText::Parse(text.str(), *creaturesFile), *creaturesFile);
        } catch (const Engine::DataError& e) {
            throw BadInput(e.what());
        }
    }
    return configuration;
}

CreatureSettings GameConfiguration::Compact() const
{
    // Reads through legs, so it needs a configuration that Load has filled.
    return CreatureSettings::From(creatures, legs->retreatTravelDistance);
}

EngineGame::Options GameConfiguration::EngineOptions(int movesLeft, std::optional<int> initialFacing) const
{
    EngineGame::Options options;
    options.creatures = creatures;
    options.legs = legs;
    options.initialFacing = initialFacing;
    options.movesLeft = movesLeft;
    return options;
}

std::string ReplayFailure(const Game::Levels::LevelBlueprint& blueprint, const GameConfiguration& configuration,
                          const std::vector<SolverMove>& moves, int movesLeft)
{
    // Facing changes no outcome; a fixed one keeps the replay repeatable.
    EngineGame game(blueprint, configuration.EngineOptions(movesLeft, 0));
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const SolverMove& m = moves[i];
        const std::string name = "move " + std::to_string(i + 1) + " (" + SolutionText({m}) + ")";
        const EngineGame::MoveReport report = game.Play(m.x, m.z, m.direction);
        // A refused move ends the replay at once, since the moves after it were planned for a
        // different board.
        if (!report.accepted) return name + " is refused";
        const bool last = i + 1 == moves.size();
        // Completion counts only on the last move. If move 2 of 3 completes the level, the next
        // test sees a phase other than ONGOING and reports that move 2 ends the level.
        if (report.phase == LevelPhase::LEVEL_COMPLETED && last) return {};
        if (report.phase != LevelPhase::ONGOING) return name + " ends the level with " + std::string(LevelPhaseName(report.phase));
    }
    // Without moves the loop never runs, so this case gets its own message.
    if (moves.empty()) return "there are no moves";
    return "the level is still ONGOING after the last move";
}

} // namespace Tools
