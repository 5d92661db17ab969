/*
 * Builds the levels the solver tests run on and answers by brute force whether one can be
 * finished. Board turns rows of text into a blueprint, while RandomBoard draws one from the
 * caller's generator, so a seed decides the whole series of boards. Both give blueprints that must
 * still be made into a CompactLevel before AnyWayWithin can play them. That search uses only the
 * game's own moves, which keeps its answer independent of the searches compared with it.
 */
#include "ToolTestSupport.h"

#include "solver/Names.h"

#include <string_view>

namespace ToolTest {

using Game::Characters::CharacterType;
using namespace Game::Levels;

namespace {
// A letter's position is its CharacterType value, S being 0 and H being 2, so the order must
// follow the enum.
constexpr std::string_view LETTERS = "SPHLFBCER";
}

LevelBlueprint Board(const std::vector<std::string>& rows, std::vector<WallBlueprint> walls, std::string solution)
{
    LevelBlueprint b;
    const int height = int(rows.size());
    for (int r = 0; r < height; ++r) {
        // The first row gets the highest z: of two rows, the first lies at z 2 and the second at z
        // 1.
        const int z = height - r;
        for (int i = 0; i < int(rows[std::size_t(r)].size()); ++i) {
            const char c = rows[std::size_t(r)][std::size_t(i)];
            const int x = i + 1;
            if (c == ' ') continue;
            b.platforms.emplace_back(x, z, c == 'G');
            if (auto k = LETTERS.find(c); k != std::string_view::npos) b.characters.emplace_back(x, z, CharacterType(k));
            // An egg letter is raised to its capital for the lookup, so 's' finds S at 0; a 'g'
            // finds nothing and stays a plain platform.
            if (auto k = LETTERS.find(char(c - 'a' + 'A')); c >= 'a' && c <= 'z' && k != std::string_view::npos)
                b.eggs.emplace_back(x, z, CharacterType(k));
        }
    }
    b.walls = std::move(walls);
    b.metadata.solutionString = std::move(solution);
    return b;
}

LevelBlueprint RandomBoard(Engine::RandomGenerator& random)
{
    LevelBlueprint b;
    // The upper bound is exclusive, so both sides end at 6 at most.
    const int width = random.Range(2, 7), height = random.Range(1, 7);
    const float holes = random.Range(0.0f, 0.2f);
    for (int x = 1; x <= width; ++x)
        for (int z = 1; z <= height; ++z)
            if (random.Value() >= holes || (x == 1 && z == 1)) b.platforms.emplace_back(x, z, random.Value() < 0.15f);
    // Now and then a goal under a creature: an egg on a goal, or a character that starts on one.
    const int creatures = random.Range(1, std::min(10, int(b.platforms.size())) + 1);
    // A partial shuffle: each pick comes from the cells not yet used and is swapped to the front,
    // so no two creatures share a platform.
    std::vector<int> cells(b.platforms.size());
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = int(i);
    for (int i = 0; i < creatures; ++i) {
        const int pick = random.Range(i, int(cells.size()));
        std::swap(cells[std::size_t(i)], cells[std::size_t(pick)]);
        auto& p = b.platforms[std::size_t(cells[std::size_t(i)])];
        if (p.goal && random.Value() < 0.7f) p.goal = false;
        const auto type = CharacterType(random.Range(0, Game::Characters::CHARACTER_TYPE_COUNT));
        if (random.Value() < 0.35f) b.eggs.emplace_back(p.x, p.z, type);
        else b.characters.emplace_back(p.x, p.z, type);
    }
    bool anyGoal = false;
    for (const auto& p : b.platforms) anyGoal |= p.goal;
    // The goal goes to the first platform without a character, though an egg may lie there; about
    // one goalless board in ten is left without one.
    if (!anyGoal && random.Value() < 0.9f) {
        for (auto& p : b.platforms) {
            bool taken = false;
            for (const auto& c : b.characters) taken |= c.x == p.x && c.z == p.z;
            if (!taken) {
                p.goal = true;
                break;
            }
        }
    }
    const int walls = random.Range(0, 6);
    // A wall may repeat or reach past the board's edge, since x + 1 can be width + 1.
    for (int i = 0; i < walls; ++i) {
        const int x = random.Range(1, width + 1), z = random.Range(1, height + 1);
        if (random.Value() < 0.5f) b.walls.emplace_back(x, z, x + 1, z);
        else b.walls.emplace_back(x, z, x, z + 1);
    }
    return b;
}

bool AnyWayWithin(const Solver::CompactLevel& level, const Solver::CompactGame& game, int depth)
{
    using namespace Solver;
    // Only an exact 0 ends the count, so callers must not pass a negative depth.
    if (depth == 0) return false;
    for (int cell = 0; cell < level.CellCount(); ++cell) {
        if (!Occupant::IsCharacter(game.Occupants()[std::size_t(cell)])) continue;
        for (int d = 0; d < DIRECTION_COUNT; ++d) {
            // Each swipe gets its own copy, so every direction is tried from the same position.
            CompactGame next = game;
            const auto r = next.Play(level.X(cell), level.Z(cell), d);
            if (!r.accepted) continue;
            if (r.phase == LevelPhase::LEVEL_COMPLETED) return true;
            // A swipe that ends the level without completing it is not followed further.
            if (r.phase == LevelPhase::ONGOING && AnyWayWithin(level, next, depth - 1)) return true;
        }
    }
    return false;
}

} // namespace ToolTest
