// The solver's compact board model against the real move engine, move by move, on seeded random boards.
#include "ToolTestSupport.h"

#include "game/characters/CreatureSettings.h"
#include "tools/EngineGame.h"
#include "solver/Names.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <sstream>

namespace Tools {
using namespace ::Solver;
}

using namespace Tools;
using Game::Characters::CharacterType;

namespace {

// Goes into the failure messages, so a failing board can be rebuilt by hand. Creature kinds appear
// as their enum numbers and goals as a G after the cell.
std::string Describe(const Game::Levels::LevelBlueprint& b)
{
    std::ostringstream out;
    out << "platforms:";
    for (const auto& p : b.platforms) out << " " << p.x << "," << p.z << (p.goal ? "G" : "");
    out << " | characters:";
    for (const auto& c : b.characters) out << " " << c.x << "," << c.z << ":" << int(c.type);
    out << " | eggs:";
    for (const auto& e : b.eggs) out << " " << e.x << "," << e.z << ":" << int(e.characterType);
    out << " | walls:";
    for (const auto& w : b.walls) out << " " << w.x1 << "," << w.z1 << "-" << w.x2 << "," << w.z2;
    return out.str();
}

// What both models must agree on after a move: the creatures on the board and the open goals.
std::string EngineBoardText(const EngineGame& game)
{
    // The order is part of the text: characters, then eggs, then goals, each as the engine lists
    // them. Facings are left out, so they are not compared.
    std::ostringstream out;
    for (const auto& c : game.Characters()) out << "C" << c.x << "," << c.z << ":" << int(c.type) << " ";
    for (const auto& e : game.Eggs()) out << "E" << e.x << "," << e.z << ":" << int(e.type) << " ";
    for (const auto& [x, z] : game.UnreachedGoals()) out << "G" << x << "," << z << " ";
    return out.str();
}

// One pass over the cells fills three streams, which are joined in the engine text's order. Within
// each group entries follow the cell numbers, so the texts match only if the engine lists its
// pieces in that order too.
std::string CompactBoardText(const CompactLevel& level, const CompactGame& game)
{
    std::ostringstream characters, eggs, goals;
    for (int cell = 0; cell < level.CellCount(); ++cell) {
        const auto code = game.Occupants()[std::size_t(cell)];
        if (Occupant::IsCharacter(code))
            characters << "C" << level.X(cell) << "," << level.Z(cell) << ":" << int(Occupant::Type(code)) << " ";
        if (Occupant::IsEgg(code))
            eggs << "E" << level.X(cell) << "," << level.Z(cell) << ":" << int(Occupant::Type(code)) << " ";
        // GoalIndex is negative off the goals, and the test for that must come before the shift. A
        // set bit means a goal still open; 1ull keeps the shift valid for indices up to 63.
        const int g = level.GoalIndex(cell);
        if (g >= 0 && (game.Goals() & (1ull << g))) goals << "G" << level.X(cell) << "," << level.Z(cell) << " ";
    }
    return characters.str() + eggs.str() + goals.str();
}

// No legs here: the texts compare kind, creature, origin, destination and the order of the
// sequences.
std::string EngineSequencesText(const EngineGame::MoveReport& report)
{
    std::ostringstream out;
    for (const auto& s : report.sequences)
        out << s.kind << ":" << int(s.type) << ":" << s.originX << "," << s.originZ << ">" << s.destinationX << ","
            << s.destinationZ << " ";
    return out.str();
}

std::string CompactSequencesText(const CompactLevel& level, const SwipeOutcome& outcome)
{
    // Indexed by the numeric value of CompactSequenceKind, so these names have to follow the order
    // of that enum and match the kind names the engine reports.
    static const char* KINDS[] = {"CharacterSequence", "EggPushSequence", "HatchSequence"};
    std::ostringstream out;
    for (const auto& s : outcome.sequences)
        out << KINDS[int(s.kind)] << ":" << int(Occupant::Type(s.code)) << ":" << level.X(s.origin) << ","
            << level.Z(s.origin) << ">" << level.X(s.destination) << "," << level.Z(s.destination) << " ";
    return out.str();
}

// Random kinds and distances now and then, so that every movement meets every situation.
Game::Characters::CreatureSettings RandomCreatures(Engine::RandomGenerator& random)
{
    auto settings = ToolTest::Configuration().creatures;
    // About half the boards keep the configured creatures. On the others each kind gets a distance
    // from 1 to 4, since Range leaves out its upper bound, and about every second one a new
    // movement kind as well.
    if (random.Value() < 0.5f) return settings;
    for (auto& s : settings.perType) {
        if (random.Value() < 0.5f) s.movement = Game::Characters::MovementKind(random.Range(0, 5));
        s.travelDistance = random.Range(1, 5);
    }
    settings.retreatTravelDistance = random.Range(1, 4);
    return settings;
}

} // namespace

TEST(CompactModel, AgreesWithTheMoveEngineOnRandomBoards)
{
    // Fixed seeds make a failing board and move come back on every run. The one generator feeds
    // boards, creatures and moves, so an extra draw anywhere changes all that follows and shifts
    // the totals checked at the end.
    Engine::RandomGenerator random(20261222);
    Engine::Random::SeedShared(5);
    int boards = 0, moves = 0, falls = 0, completions = 0, hatches = 0, pushes = 0, retreats = 0;
    while (boards < 8000) {
        const auto blueprint = ToolTest::RandomBoard(random);
        // Boards refused here are not counted, so the loop runs until 8000 playable ones have been
        // compared.
        if (!CompactLevel::PlayabilityProblem(blueprint).empty()) continue;
        ++boards;
        // A fresh copy for each board, so the random creatures of one do not leak into the next.
        auto configuration = ToolTest::Configuration();
        configuration.creatures = RandomCreatures(random);
        const int movesLeft = random.Range(1, 9);
        const CompactLevel level = CompactLevel::FromBlueprint(blueprint, configuration.Compact());
        CompactGame compact(level, movesLeft);
        EngineGame engine(blueprint, configuration.EngineOptions(movesLeft));
        const std::string where = "board " + std::to_string(boards) + ": " + Describe(blueprint);
        ASSERT_EQ(CompactBoardText(level, compact), EngineBoardText(engine)) << where;

        for (int m = 0; m < 12; ++m) {
            // Mostly characters; sometimes an egg, an empty cell or the edge, which the driver refuses.
            int x = random.Range(0, level.Columns()), z = random.Range(0, level.Rows());
            if (random.Value() < 0.85f && !blueprint.characters.empty()) {
                std::vector<int> cells;
                for (int cell = 0; cell < level.CellCount(); ++cell)
                    if (Occupant::IsCharacter(compact.Occupants()[std::size_t(cell)])) cells.push_back(cell);
                if (!cells.empty()) {
                    const int cell = cells[std::size_t(random.Range(0, int(cells.size())))];
                    x = level.X(cell);
                    z = level.Z(cell);
                }
            }
            const int d = random.Range(0, DIRECTION_COUNT);
            const std::string move = where + "\nmove " + std::to_string(m + 1) + ": " + SolutionText({{x, z, d}});
            const auto expected = engine.Play(x, z, d);
            const auto actual = compact.Play(x, z, d);
            ASSERT_EQ(actual.accepted, expected.accepted) << move;
            // A refused move uses up one of the twelve tries but is in no total.
            if (!expected.accepted) continue;
            ++moves;
            ASSERT_EQ(CompactSequencesText(level, compact.LastOutcome()), EngineSequencesText(expected)) << move;
            ASSERT_EQ(actual.counts, expected.counts) << move;
            ASSERT_EQ(actual.phase, expected.phase) << move;
            ASSERT_EQ(compact.MovesLeft(), expected.movesLeft) << move;
            ASSERT_FALSE(compact.LastOutcome().overlap) << move;
            ASSERT_EQ(CompactBoardText(level, compact), EngineBoardText(engine)) << move;
            for (const auto& s : compact.LastOutcome().sequences) {
                hatches += s.kind == CompactSequenceKind::HATCH;
                pushes += s.kind == CompactSequenceKind::EGG_PUSH;
            }
            // A retreat shows as a caterpillar in second place, behind the creature that ran into
            // it, as when a snail swiped east meets one. The size test guards the index.
            retreats += compact.LastOutcome().sequences.size() > 1 &&
                        compact.LastOutcome().sequences[1].code == Occupant::Character(CharacterType::CATERPILLAR);
            falls += compact.LastOutcome().fatalFall;
            completions += actual.phase == LevelPhase::LEVEL_COMPLETED;
            // Both models agree on the phase by now, so one test is enough to stop playing a
            // finished level.
            if (actual.phase != LevelPhase::ONGOING) break;
        }
    }
    std::printf("%d boards, %d moves, %d falls, %d completions, %d hatches, %d egg pushes, %d retreats\n", boards, moves,
                falls, completions, hatches, pushes, retreats);
    // The boards must actually exercise the rules, or the agreement says little.
    EXPECT_GT(moves, 8000);
    EXPECT_GT(falls, 1000);
    EXPECT_GT(completions, 300);
    EXPECT_GT(hatches, 150);
    EXPECT_GT(pushes, 60);
    EXPECT_GT(retreats, 60);
}
