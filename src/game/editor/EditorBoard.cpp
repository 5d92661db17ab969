/*
 * Holds the level editor's grid and walls, changes them through tools with undo and redo, and
 * converts them to and from a LevelBlueprint. An edit copies the board, changes it and hands the
 * copy to Commit, which records a step only if something differs. A wall is stored as an edge of
 * its lower cell, towards higher x (direction 0) or higher z (direction 1). Walls with no tile on
 * either side are dropped whenever tiles are removed or contents are taken over.
 */
#include "game/editor/EditorBoard.h"

#include <cmath>

namespace Game::Editor {

using Characters::CharacterType;
using Levels::LevelBlueprint;

namespace {

// Cells count from 1, so (1, 1) is index 0 and (2, 3) is CAP + 2. There is no range check here;
// callers have to make sure the cell is inside.
std::size_t Index(int x, int z) { return std::size_t((x - 1) * EditorBoard::CAP + (z - 1)); }

// The two cells an edge lies between.
void EdgeCells(const EditorBoard::Edge& e, int& x2, int& z2)
{
    // Edge {3, 4, 0} lies between (3, 4) and (4, 4), edge {3, 4, 1} between (3, 4) and (3, 5).
    x2 = e.x + (e.direction == 0 ? 1 : 0);
    z2 = e.z + (e.direction == 1 ? 1 : 0);
}

} // namespace

const EditorBoard::Cell& EditorBoard::At(int x, int z) const
{
    // Static, so that the returned reference stays valid after the call.
    static const Cell OUTSIDE{};
    return Inside(x, z) ? board_.cells[Index(x, z)] : OUTSIDE;
}

EditorBoard::Cell& EditorBoard::Mutable(int x, int z) { return board_.cells[Index(x, z)]; }

EditorBoard::Edge EditorBoard::NearestEdge(float px, float pz)
{
    // Cell centres lie on whole coordinates. The point (3.4, 5.1) is nearest to edge {3, 5, 0};
    // (2.6, 5.1) also rounds to cell (3, 5) but gives {2, 5, 0}, the same edge that cell (2, 5)
    // would name.
    const int cx = int(std::lround(px)), cz = int(std::lround(pz));
    const float dx = px - float(cx), dz = pz - float(cz);
    if (std::fabs(dx) > std::fabs(dz)) return dx > 0.0f ? Edge{cx, cz, 0} : Edge{cx - 1, cz, 0};
    return dz > 0.0f ? Edge{cx, cz, 1} : Edge{cx, cz - 1, 1};
}

bool EditorBoard::Commit(const Contents& before)
{
    // An edit without effect must not use up an undo step or clear the redo list.
    if (before == board_) return false;
    undo_.push_back(before);
    if (undo_.size() > MAX_UNDO) undo_.erase(undo_.begin());
    redo_.clear();
    return true;
}

void EditorBoard::DropLooseWalls()
{
    for (auto it = board_.walls.begin(); it != board_.walls.end();) {
        int x2 = 0, z2 = 0;
        EdgeCells(*it, x2, z2);
        if (!At(it->x, it->z).platform && !At(x2, z2).platform) it = board_.walls.erase(it);
        else ++it;
    }
}

bool EditorBoard::Apply(Tool tool, float px, float pz, CharacterType kind)
{
    const Contents before = board_;
    const int x = int(std::lround(px)), z = int(std::lround(pz));
    // Handled before the Inside check, because a wall on the border has one cell off the board,
    // such as edge {0, z, 0} beside cell (1, z).
    if (tool == Tool::WALL) {
        Edge edge = NearestEdge(px, pz);
        int x2 = 0, z2 = 0;
        EdgeCells(edge, x2, z2);
        // A wall stands beside a tile; one between two empty cells would hold nothing back.
        if (!At(edge.x, edge.z).platform && !At(x2, z2).platform) return false;
        // A set erase returns how many it removed, so a wall already there is taken away and a
        // missing one is added.
        if (!board_.walls.erase(edge)) board_.walls.insert(edge);
        return Commit(before);
    }
    if (!Inside(x, z)) return false;
    Cell& cell = Mutable(x, z);
    switch (tool) {
    case Tool::TILE:
        if (cell.platform) {
            // Takes the goal and the occupant away with the tile.
            cell = Cell{};
            DropLooseWalls();
        } else {
            cell.platform = true;
        }
        break;
    case Tool::GOAL:
        // A goal is reached by coming onto it, so nothing may start on one.
        cell.platform = true;
        cell.goal = !cell.goal;
        if (cell.goal) cell.occupant = NO_OCCUPANT;
        break;
    case Tool::CREATURE:
    case Tool::EGG: {
        // One number holds both sorts of occupant: creatures use their type's value, eggs the same
        // value raised by FIRST_EGG.
        const int code = int(kind) + (tool == Tool::EGG ? FIRST_EGG : 0);
        cell.platform = true;
        cell.goal = false;
        // Placing the same occupant again removes it, a different one replaces it; the tile stays
        // either way.
        cell.occupant = cell.occupant == code ? NO_OCCUPANT : code;
        break;
    }
    case Tool::ERASE:
        // Each use takes off one layer: first the occupant, then the goal, then the tile with the
        // walls it alone supported.
        if (cell.occupant != NO_OCCUPANT) cell.occupant = NO_OCCUPANT;
        else if (cell.goal) cell.goal = false;
        else if (cell.platform) {
            cell = Cell{};
            DropLooseWalls();
        }
        break;
    case Tool::WALL: break;
    }
    return Commit(before);
}

bool EditorBoard::Clear()
{
    const Contents before = board_;
    board_ = Contents{};
    return Commit(before);
}

bool EditorBoard::Replace(const Contents& contents)
{
    const Contents before = board_;
    board_ = contents;
    DropLooseWalls();
    return Commit(before);
}

void EditorBoard::Reset(const Contents& contents)
{
    board_ = contents;
    DropLooseWalls();
    // With the history gone, undo cannot lead back to the contents held before the reset.
    undo_.clear();
    redo_.clear();
}

bool EditorBoard::Undo()
{
    if (undo_.empty()) return false;
    // Does not go through Commit, which would clear the redo list this step relies on.
    redo_.push_back(board_);
    board_ = undo_.back();
    undo_.pop_back();
    return true;
}

bool EditorBoard::Redo()
{
    if (redo_.empty()) return false;
    // No check against MAX_UNDO is needed, since redo only puts back steps that undo took off.
    undo_.push_back(board_);
    board_ = redo_.back();
    redo_.pop_back();
    return true;
}

std::vector<std::string> EditorBoard::Problems() const
{
    bool tile = false, goal = false, character = false;
    for (const Cell& c : board_.cells) {
        tile = tile || c.platform;
        goal = goal || c.goal;
        // An egg alone does not count as a creature.
        character = character || (c.occupant != NO_OCCUPANT && !IsEgg(c.occupant));
    }
    std::vector<std::string> problems;
    if (!tile) problems.push_back("editor_problem_no_tile");
    else {
        if (!goal) problems.push_back("editor_problem_no_goal");
        if (!character) problems.push_back("editor_problem_no_creature");
    }
    return problems;
}

LevelBlueprint EditorBoard::ToBlueprintInPlace() const
{
    LevelBlueprint b;
    for (int x = 1; x <= CAP; ++x)
        for (int z = 1; z <= CAP; ++z) {
            const Cell& c = At(x, z);
            if (!c.platform) continue;
            b.platforms.emplace_back(x, z, c.goal);
            if (c.occupant == NO_OCCUPANT) continue;
            if (IsEgg(c.occupant)) b.eggs.push_back({x, z, CharacterType(c.occupant - FIRST_EGG)});
            else b.characters.emplace_back(x, z, CharacterType(c.occupant));
        }
    for (const Edge& e : board_.walls) {
        int x2 = 0, z2 = 0;
        EdgeCells(e, x2, z2);
        // Reading through At lets a border wall count, as its outer cell is simply empty.
        if (At(e.x, e.z).platform || At(x2, z2).platform) b.walls.emplace_back(e.x, e.z, x2, z2);
    }
    return b;
}

LevelBlueprint EditorBoard::ToBlueprint() const
{
    LevelBlueprint b = ToBlueprintInPlace();
    if (!b.platforms.empty()) b.Standardize();
    return b;
}

std::optional<EditorBoard::Contents> EditorBoard::FromBlueprint(const LevelBlueprint& blueprint, std::string* why)
{
    auto fail = [why](const std::string& message) {
        if (why) *why = message;
        return std::optional<Contents>{};
    };
    if (blueprint.platforms.empty()) return fail("the level has no tiles");
    // The extent decides whether the level fits and how far it is shifted: with 5 columns to
    // spare, 2 stay free on the low side and 3 on the high side.
    const int minX = blueprint.GetPlatformMinX(), minZ = blueprint.GetPlatformMinZ();
    const int width = blueprint.GetPlatformMaxX() - minX + 1, depth = blueprint.GetPlatformMaxZ() - minZ + 1;
    if (width > CAP || depth > CAP)
        return fail("the level is " + std::to_string(width) + " x " + std::to_string(depth) +
                    " tiles, larger than the editor's " + std::to_string(CAP) + " x " + std::to_string(CAP));
    // In the middle of the editor's area, so that it can grow on every side.
    const int dx = 1 + (CAP - width) / 2 - minX, dz = 1 + (CAP - depth) / 2 - minZ;
    Contents c;
    auto cell = [&c](int x, int z) -> Cell& { return c.cells[Index(x, z)]; };
    for (const auto& p : blueprint.platforms) {
        Cell& target = cell(p.x + dx, p.z + dz);
        if (target.platform) continue; // the first record of a cell wins, as on the board
        target.platform = true;
        target.goal = p.goal;
    }
    auto place = [&](int x, int z, int code) {
        x += dx;
        z += dz;
        if (!Inside(x, z) || !cell(x, z).platform) return false;
        // A later record on the same cell overwrites the earlier one, and as eggs are placed last,
        // an egg replaces a creature.
        cell(x, z).occupant = code;
        return true;
    };
    for (const auto& ch : blueprint.characters)
        if (!place(ch.x, ch.z, int(ch.type))) return fail("a creature stands off the tiles");
    for (const auto& egg : blueprint.eggs)
        if (!place(egg.x, egg.z, FIRST_EGG + int(egg.characterType))) return fail("an egg lies off the tiles");
    for (const auto& w : blueprint.walls) {
        const int x1 = w.x1 + dx, z1 = w.z1 + dz, x2 = w.x2 + dx, z2 = w.z2 + dz;
        // The lower cell names the edge whichever way round the wall was written: (4, 2)-(3, 2)
        // and (3, 2)-(4, 2) both give {3, 2, 0}.
        const int ax = std::min(x1, x2), az = std::min(z1, z2);
        const bool east = z1 == z2 && std::abs(x1 - x2) == 1, north = x1 == x2 && std::abs(z1 - z2) == 1;
        if (!east && !north) return fail("a wall stands between cells that do not touch");
        // 0 is allowed, since a wall on the low border belongs to the cell just outside it.
        if (ax < 0 || az < 0 || ax > CAP || az > CAP) return fail("a wall stands off the board");
        c.walls.insert(Edge{ax, az, east ? 0 : 1});
    }
    // Walls without a tile beside them are still included; Replace and Reset drop them.
    return c;
}

} // namespace Game::Editor
