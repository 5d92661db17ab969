/*
 * Checks a level blueprint against the rules of play and gathers a message for each breach, so
 * that one run can report several faults. The checks go from platforms to creatures, walls, the
 * stored solution and the pointer count, because later ones use what earlier ones established. The
 * platform map serves the goal, character and egg checks, and the grid size taken from the
 * platforms bounds the cells a solution may name. Where a fault would make the following steps
 * meaningless, the check returns early with what it has found.
 */
#include "game/levels/LevelCheck.h"

#include "engine/Error.h"
#include "game/solutions/SolutionFactory.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace Game::Levels {

namespace {

std::string At(std::int64_t x, std::int64_t z)
{
    // Appended piece by piece: GCC 12 warns falsely about "literal" + std::string here.
    std::string text(1, '(');
    text.append(std::to_string(x)).append(", ").append(std::to_string(z)).push_back(')');
    return text;
}

// The index counts from 0, so the third wall gives: member "walls[2]": followed by a space.
std::string Member(const char* list, std::size_t index)
{
    return std::string("member \"") + list + "[" + std::to_string(index) + "]\": ";
}

// Coordinates compared in 64 bits: the reader only promises 32-bit values here.
std::int64_t Distance(std::int32_t a1, std::int32_t b1, std::int32_t a2, std::int32_t b2)
{
    const std::int64_t dx = std::int64_t(a1) - a2;
    const std::int64_t dz = std::int64_t(b1) - b2;
    return (dx < 0 ? -dx : dx) + (dz < 0 ? -dz : dz);
}

} // namespace

std::vector<std::string> SolutionProblems(const std::string& text, std::int32_t columns, std::int32_t rows)
{
    std::vector<std::string> problems;
    if (text.empty()) return problems;
    // Moves are separated by single spaces, so two spaces mean three moves. Counting before
    // parsing keeps an overlong text from reaching the parser at all.
    const auto moveCount = std::count(text.begin(), text.end(), ' ') + 1;
    if (moveCount > MAX_SOLUTION_MOVES) {
        problems.push_back("member \"metadata.solutionString\": the solution has " + std::to_string(moveCount) +
                           " moves (at most " + std::to_string(MAX_SOLUTION_MOVES) + ")");
        return problems;
    }
    std::optional<Solutions::Solution> solution;
    try {
        solution = Solutions::SolutionFactory::Create(text);
    } catch (const Engine::DataError& e) {
        // Only a DataError becomes a message here; any other exception passes on to the caller.
        problems.push_back(std::string("member \"metadata.solutionString\": the solution does not parse: ") + e.what());
        return problems;
    }
    std::size_t start = 0;
    // Walks the text in step with the parsed moves, so that piece i is the source of move i and
    // can be quoted in the message. After the last piece, start lies one past the end of the text,
    // so the loop relies on the parser giving no more moves than there are pieces.
    for (std::size_t i = 0; solution && i < solution->moves.size(); ++i) {
        // For the last piece find returns npos, which min turns into the end of the text.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string piece = text.substr(start, end - start);
        start = end + 1;
        // Three fields have exactly two commas between them.
        if (std::count(piece.begin(), piece.end(), ',') != 2)
            problems.push_back("member \"metadata.solutionString\": move " + std::to_string(i + 1) + " \"" + piece +
                               "\" has more than three fields");
        const auto& move = solution->moves[i];
        // The bounds are those of the grid, margin included: with 6 columns, x from 0 to 5 passes,
        // whether or not a platform lies there.
        if (move.x < 0 || move.z < 0 || move.x >= columns || move.z >= rows)
            problems.push_back("member \"metadata.solutionString\": move " + std::to_string(i + 1) + " names cell " +
                               At(move.x, move.z) + ", which is not on the board");
    }
    return problems;
}

std::vector<std::string> LevelProblems(const LevelBlueprint& b)
{
    std::vector<std::string> problems;
    // The extreme getters used further down fail on an empty list, so this must return before they
    // are reached.
    if (b.platforms.empty()) {
        problems.push_back("member \"platforms\": the level has no platform");
        return problems;
    }
    for (std::size_t i = 0; i < b.platforms.size(); ++i) {
        const auto& p = b.platforms[i];
        // Coordinate 0 passes here and is reported by the smallest-coordinate check below. The
        // upper limit also keeps the later + 2 from overflowing.
        if (p.x < 0 || p.z < 0 || p.x > MAX_PLATFORM_COORDINATE || p.z > MAX_PLATFORM_COORDINATE) {
            problems.push_back(Member("platforms", i) + "platform " + At(p.x, p.z) +
                               " lies beyond the largest board (coordinates 1.." +
                               std::to_string(MAX_PLATFORM_COORDINATE) + ")");
            return problems; // nothing below is safe to compute
        }
    }
    if (b.GetPlatformMinX() != 1 || b.GetPlatformMinZ() != 1)
        problems.push_back("member \"platforms\": the level is not standardised: its smallest platform x is " +
                           std::to_string(b.GetPlatformMinX()) + " and smallest z is " +
                           std::to_string(b.GetPlatformMinZ()) + " (both must be 1)");
    // Column 0 and one column past the largest x are margins: a largest x of 4 gives columns 0 to
    // 5, which is 6. Rows work the same way.
    const std::int32_t columns = b.GetPlatformMaxX() + 2;
    const std::int32_t rows = b.GetPlatformMaxZ() + 2;

    std::map<std::pair<int, int>, bool> platforms; // cell -> goal of its first record
    for (std::size_t i = 0; i < b.platforms.size(); ++i) {
        const auto& p = b.platforms[i];
        // On a repeated cell emplace leaves the entry as it was, so a goal flag on a later record
        // counts for nothing in the checks below.
        if (!platforms.emplace(std::pair{p.x, p.z}, p.goal).second)
            problems.push_back(Member("platforms", i) + "platform " + At(p.x, p.z) + " is listed more than once");
    }
    if (std::none_of(platforms.begin(), platforms.end(), [](const auto& cell) { return cell.second; }))
        problems.push_back("member \"platforms\": the level has no goal");
    if (b.characters.empty()) problems.push_back("member \"characters\": the level has no character");

    std::set<std::pair<std::int32_t, std::int32_t>> creatures;
    for (std::size_t i = 0; i < b.characters.size(); ++i) {
        const auto& c = b.characters[i];
        auto it = platforms.find({c.x, c.z});
        if (it == platforms.end())
            problems.push_back(Member("characters", i) + "character " + At(c.x, c.z) + " is not on a platform");
        else if (it->second)
            problems.push_back(Member("characters", i) + "character " + At(c.x, c.z) +
                               " starts on a goal (it would leave with it on a move that does not count)");
        // The set is shared with the eggs below, so an egg on a character's cell is reported too,
        // under the egg's index.
        if (!creatures.insert({c.x, c.z}).second)
            problems.push_back(Member("characters", i) + "cell " + At(c.x, c.z) + " holds more than one creature");
    }
    for (std::size_t i = 0; i < b.eggs.size(); ++i) {
        const auto& e = b.eggs[i];
        if (!platforms.count({e.x, e.z}))
            problems.push_back(Member("eggs", i) + "egg " + At(e.x, e.z) + " is not on a platform");
        if (!creatures.insert({e.x, e.z}).second)
            problems.push_back(Member("eggs", i) + "cell " + At(e.x, e.z) + " holds more than one creature");
    }
    std::set<std::array<std::int32_t, 4>> walls;
    for (std::size_t i = 0; i < b.walls.size(); ++i) {
        const auto& w = b.walls[i];
        const std::string name = Member("walls", i) + "wall " + At(w.x1, w.z1) + "-" + At(w.x2, w.z2);
        // Cells (2, 3) and (2, 4) are 1 apart and pass; the diagonal pair (2, 3) and (3, 4) gives
        // 2, and a cell paired with itself gives 0. A wall that fails here is left out of the
        // duplicate check.
        if (Distance(w.x1, w.z1, w.x2, w.z2) != 1) {
            problems.push_back(name + " does not lie between edge neighbours");
            continue;
        }
        // The smaller of the two end orders is the key, so a wall counts as the same from either
        // side: (2, 4)-(2, 3) and (2, 3)-(2, 4) both become {2, 3, 2, 4}.
        const auto key = std::min(std::array<std::int32_t, 4>{w.x1, w.z1, w.x2, w.z2},
                                  std::array<std::int32_t, 4>{w.x2, w.z2, w.x1, w.z1});
        if (!walls.insert(key).second) problems.push_back(name + " is listed more than once");
    }

    const auto solutionProblems = SolutionProblems(b.metadata.solutionString, columns, rows);
    problems.insert(problems.end(), solutionProblems.begin(), solutionProblems.end());
    // A text that did not parse would throw in the Create call below, and a faulty solution gives
    // no sound count to hold pointerCount against.
    if (!solutionProblems.empty()) return problems;
    const auto solution = Solutions::SolutionFactory::Create(b.metadata.solutionString);
    // Without a solution the count is 0, so only a pointerCount of 0 passes.
    const int moveCount = solution ? solution->GetMoveCount() : 0;
    if (b.metadata.pointerCount < 0 || b.metadata.pointerCount > moveCount)
        problems.push_back("member \"metadata.pointerCount\": pointerCount " + std::to_string(b.metadata.pointerCount) +
                           " is not from 0 to " + std::to_string(moveCount) + " (the solution's move count)");
    return problems;
}

} // namespace Game::Levels
