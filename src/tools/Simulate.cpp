/*
 * Plays a given list of moves on a level through the move engine and writes the course of the game
 * as JSON, one object per line. Input is settled first: the level, the moves, the move allowance
 * and the creature configuration. Then the moves are played in order until they run out or the
 * game leaves the ongoing phase. A last line marked "final" describes the board that remains.
 */
#include "engine/Error.h"
#include "engine/Json.h"
#include "framework/data/Direction.h"
#include "game/solutions/SolutionFactory.h"
#include "solver/Names.h"
#include "tools/Commands.h"
#include "tools/GameConfiguration.h"
#include "tools/LevelFiles.h"

#include <ostream>

namespace Tools {
using namespace ::Solver;
}

namespace Tools {

namespace {

// The engine takes a direction as its position in Direction::ALL, so the order of that list
// decides the number. The result is 0 for the first entry and also when no entry matches.
int DirectionIndex(const Quillon::Data::Spatial::Direction& direction)
{
    for (std::size_t i = 0; i < Quillon::Data::Spatial::Direction::ALL.size(); ++i)
        if (Quillon::Data::Spatial::Direction::ALL[i]->Is(direction)) return int(i);
    return 0;
}

// Coordinates go out as a pair with x first: Cell(3, 5) becomes [3,5].
Engine::Json Cell(int x, int z) { return Engine::Json::array({x, z}); }

Engine::Json SequenceJson(const EngineGame::SequenceReport& s)
{
    Engine::Json legs = Engine::Json::array();
    // Legs keep the order in which the report lists them.
    for (auto leg : s.legs) legs.push_back(std::string(Game::Moves::Core::LegTypeName(leg)));
    Engine::Json json = Engine::Json::object();
    json["kind"] = s.kind;
    json["type"] = std::string(Game::Characters::CharacterTypeName(s.type));
    json["origin"] = Cell(s.originX, s.originZ);
    json["destination"] = Cell(s.destinationX, s.destinationZ);
    json["legs"] = legs;
    return json;
}

} // namespace

int Simulate(const SimulateArguments& arguments, std::ostream& out)
{
    const auto blueprint = ReadPlayableLevel(arguments.level);
    // May stay empty after parsing; then no move is played and the final line alone is printed.
    std::optional<Game::Solutions::Solution> moves;
    try {
        moves = Game::Solutions::SolutionFactory::Create(arguments.moves);
    } catch (const Engine::DataError& e) {
        throw BadInput(std::string("meadowstep-levels simulate: option --moves: ") + e.what());
    }
    // The allowance comes from the option if given, else from the length of the stored solution,
    // else it stays 100. The stored solution is not parsed when the option is given, so
    // --moves-left also gets past one that does not parse.
    int movesLeft = 100;
    if (arguments.movesLeft) {
        movesLeft = *arguments.movesLeft;
    } else {
        try {
            if (auto stored = Game::Solutions::SolutionFactory::Create(blueprint.metadata.solutionString))
                movesLeft = stored->GetMoveCount();
        } catch (const Engine::DataError& e) {
            throw BadInput(arguments.level + ": the stored solution does not parse (" + e.what() +
                           "); give --moves-left");
        }
    }
    const GameConfiguration configuration = GameConfiguration::Load(arguments.creatures);
    EngineGame game(blueprint, configuration.EngineOptions(movesLeft, arguments.initialFacing));

    LevelPhase phase = LevelPhase::ONGOING;
    if (moves) {
        for (const auto& m : moves->moves) {
            const auto report = game.Play(m.x, m.z, DirectionIndex(*m.direction));
            Engine::Json line = Engine::Json::object();
            line["move"] = m.DebugOutput();
            line["accepted"] = report.accepted;
            if (report.accepted) {
                line["counts"] = report.counts;
                line["movesLeft"] = report.movesLeft;
                line["phase"] = std::string(LevelPhaseName(report.phase));
                Engine::Json sequences = Engine::Json::array();
                for (const auto& s : report.sequences) sequences.push_back(SequenceJson(s));
                line["sequences"] = sequences;
                // Updated on accepted moves alone, as a refused move does not change the phase.
                phase = report.phase;
            } else {
                line["movesLeft"] = report.movesLeft;
                // Still ongoing by necessity: the loop stops at the first move that ends the game,
                // so no refused move can follow an ending.
                line["phase"] = std::string(LevelPhaseName(LevelPhase::ONGOING));
            }
            out << line.dump() << '\n';
            // Moves after the end are dropped: if the third of five ends the game, three move
            // lines and the final line appear.
            if (phase != LevelPhase::ONGOING) break;
        }
    }

    // final is a keyword in certain declarations only, so it is a legal variable name here.
    Engine::Json final = Engine::Json::object();
    final["final"] = true;
    final["phase"] = std::string(LevelPhaseName(phase));
    final["movesLeft"] = game.MovesLeft();
    Engine::Json characters = Engine::Json::array();
    for (const auto& c : game.Characters()) {
        Engine::Json json = Engine::Json::object();
        json["x"] = c.x;
        json["z"] = c.z;
        json["type"] = std::string(Game::Characters::CharacterTypeName(c.type));
        json["facing"] = std::string(1, DIRECTION_LETTERS[c.facing]);
        characters.push_back(json);
    }
    final["characters"] = characters;
    Engine::Json eggs = Engine::Json::array();
    for (const auto& e : game.Eggs()) {
        Engine::Json json = Engine::Json::object();
        json["x"] = e.x;
        json["z"] = e.z;
        json["type"] = std::string(Game::Characters::CharacterTypeName(e.type));
        eggs.push_back(json);
    }
    final["eggs"] = eggs;
    Engine::Json goals = Engine::Json::array();
    for (const auto& [x, z] : game.UnreachedGoals()) goals.push_back(Cell(x, z));
    final["goals"] = goals;
    out << final.dump() << '\n';
    // Refused moves or a lost game still give 0; the outcome is told by the JSON, not by the exit
    // code.
    return 0;
}

} // namespace Tools
