/*
 * Turns a level's board into one text that stays equal when the board is shifted, mirrored or
 * turned, and compares those texts to find repeats. CanonicalBoard has Board write the level under
 * each symmetry and keeps the smallest text; DuplicateBoards looks that text up in a map of boards
 * met so far. LevelFileText stands apart from this: it writes a level as JSON with its coordinates
 * and record order unchanged.
 */
#include "solver/Symmetry.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <sstream>
#include <tuple>

namespace Solver {

using Game::Levels::LevelBlueprint;

namespace {

// (x, z) under symmetry s: bit 0 mirrors x, bit 1 mirrors z, bit 2 swaps the axes.
std::pair<int, int> Apply(int s, int x, int z)
{
    // The swap comes before the sign changes, so s = 5 takes (1, 2) to (2, 1) and then to (-2, 1),
    // a quarter turn. The values 0 to 7 reach each symmetry of the square once.
    if (s & 4) std::swap(x, z);
    if (s & 1) x = -x;
    if (s & 2) z = -z;
    return {x, z};
}

// Writes the board under one symmetry so that neither its place on the grid nor the order of its
// records shows in the text. Needs at least one platform, because the shift is taken from the
// smallest tile coordinates.
std::string Board(const LevelBlueprint& b, int s)
{
    // The minima are taken after the symmetry: tiles (3, 5) and (4, 5) mirrored in x become (-3,
    // 5) and (-4, 5), the minimum is (-4, 5), and they end as (1, 0) and (0, 0).
    int minX = INT_MAX, minZ = INT_MAX;
    for (const auto& p : b.platforms) {
        const auto [x, z] = Apply(s, p.x, p.z);
        minX = std::min(minX, x);
        minZ = std::min(minZ, z);
    }
    auto at = [&](int x, int z) {
        const auto [tx, tz] = Apply(s, x, z);
        return std::pair{tx - minX, tz - minZ};
    };
    // First platform record of a cell wins, as on the board.
    std::map<std::pair<int, int>, bool> platforms;
    for (const auto& p : b.platforms) platforms.emplace(at(p.x, p.z), p.goal);
    std::vector<std::array<int, 4>> walls;
    for (const auto& w : b.walls) {
        const auto a = at(w.x1, w.z1), c = at(w.x2, w.z2);
        // A wall may name its two cells in either order. The smaller order is kept, so 1,0 to 0,0
        // and 0,0 to 1,0 both become 0,0,1,0.
        walls.push_back(std::min(std::array{a.first, a.second, c.first, c.second}, std::array{c.first, c.second, a.first, a.second}));
    }
    std::sort(walls.begin(), walls.end());
    // unique drops only neighbouring repeats, so it relies on the sort. Repeated walls count once,
    // while repeated characters and eggs stay in the text.
    walls.erase(std::unique(walls.begin(), walls.end()), walls.end());
    std::vector<std::tuple<int, int, int>> characters, eggs;
    for (const auto& c : b.characters) {
        const auto p = at(c.x, c.z);
        characters.emplace_back(p.first, p.second, int(c.type));
    }
    for (const auto& e : b.eggs) {
        const auto p = at(e.x, e.z);
        eggs.emplace_back(p.first, p.second, int(e.characterType));
    }
    std::sort(characters.begin(), characters.end());
    std::sort(eggs.begin(), eggs.end());
    std::ostringstream text;
    text << 'P';
    for (const auto& [cell, goal] : platforms) text << ' ' << cell.first << ',' << cell.second << (goal ? "g" : "");
    text << " W";
    for (const auto& w : walls) text << ' ' << w[0] << ',' << w[1] << ',' << w[2] << ',' << w[3];
    text << " C";
    for (const auto& [x, z, t] : characters) text << ' ' << x << ',' << z << ':' << t;
    text << " E";
    for (const auto& [x, z, t] : eggs) text << ' ' << x << ',' << z << ':' << t;
    return text.str();
}

} // namespace

std::string CanonicalBoard(const LevelBlueprint& blueprint)
{
    // Returning here keeps Board from shifting by INT_MAX, which it would do without a tile.
    if (blueprint.platforms.empty()) return {};
    std::string best = Board(blueprint, 0);
    // Texts are compared by character, so "10" comes before "2". That does no harm: copies of a
    // board yield the same eight texts, and any fixed order picks the same one.
    for (int s = 1; s < 8; ++s) best = std::min(best, Board(blueprint, s));
    return best;
}

std::vector<std::pair<std::filesystem::path, std::string>>
DuplicateBoards(const std::vector<std::pair<std::filesystem::path, LevelBlueprint>>& levels)
{
    std::vector<std::pair<std::filesystem::path, std::string>> problems;
    std::map<std::string, std::filesystem::path> seen;
    for (const auto& [path, blueprint] : levels) {
        // emplace leaves an existing entry alone, so a third copy is also reported against the
        // first path and not the second.
        const auto [it, added] = seen.emplace(CanonicalBoard(blueprint), path);
        if (!added)
            problems.emplace_back(path, "the same board as " + it->second.string() + " (moved, mirrored or turned)");
    }
    return problems;
}

std::string LevelFileText(const LevelBlueprint& b)
{
    std::ostringstream t;
    auto list = [&](const char* name, std::size_t n, auto&& item, bool last = false) {
        t << "  \"" << name << "\": [";
        if (n == 0) t << "]";
        else {
            t << '\n';
            for (std::size_t i = 0; i < n; ++i) {
                t << "    ";
                item(i);
                t << (i + 1 < n ? ",\n" : "\n");
            }
            t << "  ]";
        }
        // The metadata object follows the lists, so each of them needs a comma after its bracket,
        // an empty one too.
        t << (last ? "\n" : ",\n");
    };
    t << "{\n";
    list("platforms", b.platforms.size(), [&](std::size_t i) {
        const auto& p = b.platforms[i];
        t << "{\"x\": " << p.x << ", \"z\": " << p.z << ", \"goal\": " << (p.goal ? "true" : "false") << '}';
    });
    list("walls", b.walls.size(), [&](std::size_t i) {
        const auto& w = b.walls[i];
        t << "{\"x1\": " << w.x1 << ", \"z1\": " << w.z1 << ", \"x2\": " << w.x2 << ", \"z2\": " << w.z2 << '}';
    });
    list("characters", b.characters.size(), [&](std::size_t i) {
        const auto& c = b.characters[i];
        t << "{\"x\": " << c.x << ", \"z\": " << c.z << ", \"type\": " << int(c.type) << '}';
    });
    list("eggs", b.eggs.size(), [&](std::size_t i) {
        const auto& e = b.eggs[i];
        t << "{\"x\": " << e.x << ", \"z\": " << e.z << ", \"characterType\": " << int(e.characterType) << '}';
    });
    // The solution holds only digits, commas, spaces and N, E, S, W: nothing to escape.
    t << "  \"metadata\": {\"solutionString\": \"" << b.metadata.solutionString << "\", \"pointerCount\": "
      << b.metadata.pointerCount << "}\n}\n";
    return t.str();
}

} // namespace Solver
