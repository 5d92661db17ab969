/*
 * Plays the game's rules on a flat array of cell codes, for searching. FromBlueprint checks a
 * level and builds its fixed tables: walls, neighbours and goal numbers. Swipe then works in two
 * stages: a planner for the creature's kind of movement lists who goes where, reading only the
 * board before the swipe, and Write replays that list in order to find the changed cells, the
 * goals left and any fall. Swipe never alters the board it is given; CompactGame holds a running
 * board and applies the changes itself.
 */
#include "solver/CompactBoard.h"

#include "engine/Error.h"
#include "solver/Names.h"

#include <algorithm>
#include <cstring>

namespace Solver {

using Game::Characters::CharacterType;
using Game::Levels::LevelBlueprint;

namespace {

// A distance of exactly 1 rules out diagonal cells and a cell paired with itself.
bool IsEdgeNeighbor(int x1, int z1, int x2, int z2) { return std::abs(x1 - x2) + std::abs(z1 - z2) == 1; }

std::string At(int x, int z)
{
    // Appended piece by piece: GCC 12 warns falsely about "literal" + std::string here.
    std::string text(1, '(');
    text.append(std::to_string(x)).append(", ").append(std::to_string(z)).push_back(')');
    return text;
}

} // namespace

// Returns the first problem found, or an empty string for a playable level. Later checks lean on
// earlier ones: coordinates are known to be non-negative and the size bounded before anything is
// indexed.
std::string CompactLevel::PlayabilityProblem(const LevelBlueprint& b)
{
    if (b.platforms.empty()) return "the level has no platform";
    for (const auto& p : b.platforms)
        if (p.x < 0 || p.z < 0) return "platform " + At(p.x, p.z) + " has a negative coordinate";
    // One column for counting from 0 and one more as an empty rim: with a largest x of 5 there are
    // 7 columns, 0 to 6, so a platform at 5 still has a neighbour at 6.
    const int columns = b.GetPlatformMaxX() + 2;
    const int rows = b.GetPlatformMaxZ() + 2;
    if (columns > 200 || rows > 200) return "the board is too large (at most 199 columns and rows)";
    std::vector<int> platform(std::size_t(columns) * rows, 0); // 0 none, 1 plain, 2 goal; first record wins
    auto index = [&](int x, int z) { return std::size_t(x) * rows + std::size_t(z); };
    auto inside = [&](int x, int z) { return x >= 0 && z >= 0 && x < columns && z < rows; };
    for (const auto& p : b.platforms) {
        // Every platform needs all four neighbours: the move engine asks for them without testing.
        if (p.x == 0 || p.z == 0) return "platform " + At(p.x, p.z) + " lies on the outer edge of the board";
        if (platform[index(p.x, p.z)] == 0) platform[index(p.x, p.z)] = p.goal ? 2 : 1;
    }
    int goals = 0;
    for (int v : platform) goals += v == 2;
    // Open goals are kept as single bits of a 64-bit number.
    if (goals > 64) return "more than 64 goals";
    std::vector<char> taken(platform.size(), 0);
    // Characters and eggs share the taken list, so an egg on a character's cell is found as well
    // as two of a kind.
    auto place = [&](int x, int z, const char* what) -> std::string {
        if (!inside(x, z)) return std::string(what) + " " + At(x, z) + " lies outside the board";
        if (!platform[index(x, z)]) return std::string(what) + " " + At(x, z) + " is not on a platform";
        if (taken[index(x, z)]) return std::string(what) + " " + At(x, z) + " shares its cell with another creature";
        taken[index(x, z)] = 1;
        return {};
    };
    for (const auto& c : b.characters)
        if (auto problem = place(c.x, c.z, "character"); !problem.empty()) return problem;
    for (const auto& e : b.eggs)
        if (auto problem = place(e.x, e.z, "egg"); !problem.empty()) return problem;
    for (const auto& w : b.walls) {
        // The ends of a wall need only lie on the grid; neither has to be a platform.
        if (!inside(w.x1, w.z1) || !inside(w.x2, w.z2))
            return "wall " + At(w.x1, w.z1) + "-" + At(w.x2, w.z2) + " lies outside the board";
        if (!IsEdgeNeighbor(w.x1, w.z1, w.x2, w.z2))
            return "wall " + At(w.x1, w.z1) + "-" + At(w.x2, w.z2) + " does not lie between edge neighbours";
    }
    return {};
}

// Throws a DataError for a level that PlayabilityProblem refuses. The table building below relies
// on that check and tests nothing again.
CompactLevel CompactLevel::FromBlueprint(const LevelBlueprint& b, const CreatureSettings& settings)
{
    if (auto problem = PlayabilityProblem(b); !problem.empty()) throw Engine::DataError(problem);
    CompactLevel level;
    level.settings_ = settings;
    level.columns_ = b.GetPlatformMaxX() + 2;
    level.rows_ = b.GetPlatformMaxZ() + 2;
    // Cells are numbered column by column, so with 7 rows a step of +1 in x adds 7 to the cell
    // number and a step of +1 in z adds 1.
    for (int d = 0; d < DIRECTION_COUNT; ++d) level.stepDelta_[d] = DIRECTION_DX[d] * level.rows_ + DIRECTION_DZ[d];
    const int cells = level.CellCount();
    level.flags_.assign(std::size_t(cells), 0);
    // Four entries per cell, one for each direction; -1 stays where the step would leave the grid.
    level.neighbors_.assign(std::size_t(cells) * 4, -1);
    level.goalIndex_.assign(std::size_t(cells), -1);
    level.platformIndex_.assign(std::size_t(cells), -1);
    level.initialOccupants_.assign(std::size_t(cells), Occupant::EMPTY);
    std::vector<char> seen(std::size_t(cells), 0);
    std::vector<char> goal(std::size_t(cells), 0);
    for (const auto& p : b.platforms) {
        const int cell = level.Cell(p.x, p.z);
        // A repeated platform record is ignored, goal flag included, which matches how
        // PlayabilityProblem counted the goals.
        if (seen[std::size_t(cell)]) continue;
        seen[std::size_t(cell)] = 1;
        level.flags_[std::size_t(cell)] |= PLATFORM;
        goal[std::size_t(cell)] = p.goal;
    }
    // Goal bits and platform indices follow the cell order so that states compare the same way everywhere.
    for (int cell = 0; cell < cells; ++cell) {
        if (goal[std::size_t(cell)]) {
            level.goalIndex_[std::size_t(cell)] = int(level.goalCells_.size());
            level.goalCells_.push_back(cell);
        }
        if (level.HasPlatform(cell)) {
            level.platformIndex_[std::size_t(cell)] = int(level.platformCells_.size());
            level.platformCells_.push_back(cell);
        }
        const int x = level.X(cell), z = level.Z(cell);
        for (int d = 0; d < DIRECTION_COUNT; ++d) {
            const int nx = x + DIRECTION_DX[d], nz = z + DIRECTION_DZ[d];
            if (level.Inside(nx, nz)) level.neighbors_[std::size_t(cell) * 4 + std::size_t(d)] = level.Cell(nx, nz);
        }
    }
    // The search for the direction ends because the ends are known to be edge neighbours. Both
    // cells get a flag, so the wall is found from either side: direction 1 on the first cell
    // becomes 3 - 1 = 2 on the second.
    for (const auto& w : b.walls) {
        int d = 0;
        while (DIRECTION_DX[d] != w.x2 - w.x1 || DIRECTION_DZ[d] != w.z2 - w.z1) ++d;
        level.flags_[std::size_t(level.Cell(w.x1, w.z1))] |= std::uint8_t(WALL_N << d);
        level.flags_[std::size_t(level.Cell(w.x2, w.z2))] |= std::uint8_t(WALL_N << (3 - d));
    }
    for (const auto& c : b.characters) level.initialOccupants_[std::size_t(level.Cell(c.x, c.z))] = Occupant::Character(c.type);
    for (const auto& e : b.eggs) level.initialOccupants_[std::size_t(level.Cell(e.x, e.z))] = Occupant::Egg(e.characterType);
    // Every goal starts open: 3 goals give binary 111. The case of 64 stands apart because
    // shifting a 64-bit value by 64 is undefined.
    level.startGoals_ = level.GoalCount() == 64 ? ~0ull : ((1ull << level.GoalCount()) - 1);
    return level;
}

// Makes a level that starts from a position reached in play. The tables for platforms, walls and
// goals are copied unchanged, so the goal bits must follow this level's numbering; an unfit board
// or goal set throws a DataError.
CompactLevel CompactLevel::AsItStands(const std::vector<std::uint8_t>& occupants, std::uint64_t goals) const
{
    if (occupants.size() != std::size_t(CellCount()))
        throw Engine::DataError("a board of " + std::to_string(occupants.size()) + " cells for a level of " +
                                std::to_string(CellCount()));
    const std::uint64_t all = GoalCount() == 64 ? ~0ull : ((1ull << GoalCount()) - 1);
    // With 3 goals the mask is 7, so a value of 8 is refused.
    if ((goals & ~all) != 0) throw Engine::DataError("goal bits beyond the level's goals");
    for (int cell = 0; cell < CellCount(); ++cell) {
        const std::uint8_t code = occupants[std::size_t(cell)];
        // Creatures off the platforms would break the planners, which take a neighbour on every
        // side of a creature for granted. The same test stops codes beyond the last egg type.
        if (code != Occupant::EMPTY && (!HasPlatform(cell) || code >= Occupant::FIRST_EGG + Game::Characters::CHARACTER_TYPE_COUNT))
            throw Engine::DataError("a creature off the platforms at " + std::to_string(X(cell)) + "," +
                                    std::to_string(Z(cell)));
    }
    CompactLevel level = *this;
    level.initialOccupants_ = occupants;
    level.startGoals_ = goals;
    return level;
}

// The cell must hold a character and have a neighbour in the direction, as Play makes sure. The
// outcome object can be used again from swipe to swipe, since its lists are cleared rather than
// replaced.
void CompactLevel::Swipe(const std::uint8_t* occ, std::uint64_t goals, int cell, int direction, SwipeOutcome& out) const
{
    out.sequences.clear();
    // Nearly every swipe moves the swiped character alone: written directly, with exactly the outcome of the
    // general planning and writing steps, which the rest still takes.
    LoneStep step;
    if (SwipeAlone(occ, goals, cell, direction, step)) {
        const std::uint8_t code = occ[cell];
        out.sequences.push_back({CompactSequenceKind::CHARACTER, code, std::int16_t(cell), std::int16_t(step.destination)});
        out.changes.clear();
        out.overlap = false;
        out.counts = step.counts;
        out.fatalFall = step.fatalFall;
        out.goalsAfter = step.goalsAfter;
        out.charactersDelta = step.leaves ? -1 : 0;
        // A character can leave without the swipe counting, so either one makes a step. When it
        // leaves, its old cell is the only change; otherwise the destination is filled too.
        out.step = step.counts || step.leaves;
        out.stepFrom = std::int16_t(cell);
        out.stepTo = std::int16_t(step.leaves ? -1 : step.destination);
        out.stepCode = code;
        if (out.step) out.changes.push_back({std::int16_t(cell), code, Occupant::EMPTY});
        if (step.counts && !step.leaves) out.changes.push_back({std::int16_t(step.destination), Occupant::EMPTY, code});
        return;
    }
    const CreatureMovement& movement = settings_.For(Occupant::Type(occ[cell]));
    switch (movement.kind) {
    case MovementKind::GROUND: PlanGround(occ, cell, direction, movement.travelDistance, out); break;
    case MovementKind::JUMPING: PlanJump(occ, cell, direction, out); break;
    case MovementKind::FLYING: PlanFlight(occ, cell, direction, movement.travelDistance, out); break;
    case MovementKind::CRAWL: PlanCrawl(occ, cell, direction, movement.travelDistance, out); break;
    case MovementKind::PUSH: PlanPush(occ, cell, direction, out); break;
    }
    Write(occ, goals, out);
}

// Walks cell by cell up to the travel distance. A wall, an egg or a character ahead stops the
// walker where it is, while a hole ahead becomes its destination, so it falls. The cell ahead can
// be read without an edge test because the walker stands on a platform at every step, and
// platforms never touch the rim.
void CompactLevel::PlanGround(const std::uint8_t* occ, int from, int direction, int travelDistance,
                              SwipeOutcome& out) const
{
    // The mover's sequence comes first; retreats planned during the walk follow it.
    const std::size_t main = out.sequences.size();
    out.sequences.push_back({CompactSequenceKind::CHARACTER, occ[from], std::int16_t(from), std::int16_t(from)});
    int current = from;
    int destination = -1;
    for (int steps = 0; steps < travelDistance;) {
        const int next = Neighbor(current, direction);
        if (HasWall(current, direction) || Occupant::IsEgg(occ[next])) {
            destination = current;
            break;
        }
        if (HasPlatform(next) && Occupant::IsCharacter(occ[next])) {
            destination = current;
            ConsiderRetreat(occ, next, direction, out);
            break;
        }
        if (!HasPlatform(next)) {
            destination = next;
            break;
        }
        current = next;
        ++steps;
    }
    // A destination of -1 means that nothing stopped the walk, so it ends on the last cell
    // reached. The sequence is found by index because planned retreats may have moved the list's
    // storage.
    out.sequences[main].destination = std::int16_t(destination < 0 ? current : destination);
}

// Only a caterpillar gives way, moving on in the direction of the swipe. Its walk may meet another
// caterpillar and plan that one's retreat too, one cell further each time, so the chain ends. All
// of them read the board before the swipe: a caterpillar stays put behind another even if that one
// moves off.
void CompactLevel::ConsiderRetreat(const std::uint8_t* occ, int next, int direction, SwipeOutcome& out) const
{
    if (occ[next] != Occupant::Character(CharacterType::CATERPILLAR)) return;
    PlanGround(occ, next, direction, settings_.retreatTravelDistance, out);
}

// Starts on an occupied cell and hops along the line to the first empty one, hatching each egg it
// touches. For an egg, a character and then a free cell, it plans one hatch and returns the third
// cell. Walls are not looked at, and the loop ends at the rim at the latest, as no creature stands
// there.
int CompactLevel::BounceChain(const std::uint8_t* occ, int to, int direction, SwipeOutcome& out) const
{
    while (true) {
        if (Occupant::IsEgg(occ[to]))
            out.sequences.push_back({CompactSequenceKind::HATCH, occ[to], std::int16_t(to), std::int16_t(to)});
        const int next = Neighbor(to, direction);
        if (occ[next] == Occupant::EMPTY) return next; // a free platform or a hole
        to = next;
    }
}

// Goes exactly one cell, over a wall if there is one. A free platform or a hole is the destination
// as it is; an occupied platform sends the jumper on through BounceChain.
void CompactLevel::PlanJump(const std::uint8_t* occ, int from, int direction, SwipeOutcome& out) const
{
    const std::size_t main = out.sequences.size();
    out.sequences.push_back({CompactSequenceKind::CHARACTER, occ[from], std::int16_t(from), std::int16_t(from)});
    const int to = Neighbor(from, direction);
    int destination = to;
    if (HasPlatform(to) && occ[to] != Occupant::EMPTY) destination = BounceChain(occ, to, direction, out);
    out.sequences[main].destination = std::int16_t(destination);
}

void CompactLevel::PlanFlight(const std::uint8_t* occ, int from, int direction, int travelDistance,
                              SwipeOutcome& out) const
{
    const std::size_t main = out.sequences.size();
    out.sequences.push_back({CompactSequenceKind::CHARACTER, occ[from], std::int16_t(from), std::int16_t(from)});
    int current = from;
    // Passes over all but the last cell of the distance without looking at walls, holes or
    // creatures: a distance of 3 skips two cells and lands on the third.
    for (int i = 0; i < travelDistance - 1; ++i) {
        const int next = Neighbor(current, direction);
        if (next < 0) break;
        current = next;
    }
    const int to = Neighbor(current, direction);
    int destination;
    // The current cell is then on the rim, which has no platform, so Write records a fall.
    if (to < 0) destination = current; // over the grid's edge: falls where it is
    else if (HasPlatform(to) && occ[to] != Occupant::EMPTY) destination = BounceChain(occ, to, direction, out);
    else destination = to;
    out.sequences[main].destination = std::int16_t(destination);
}

// Differs from PlanGround in that walls never stop it. A hole still makes it fall, a character or
// egg still blocks it, and a caterpillar ahead still retreats.
void CompactLevel::PlanCrawl(const std::uint8_t* occ, int from, int direction, int travelDistance,
                             SwipeOutcome& out) const
{
    const std::size_t main = out.sequences.size();
    out.sequences.push_back({CompactSequenceKind::CHARACTER, occ[from], std::int16_t(from), std::int16_t(from)});
    int current = from;
    int destination = -1;
    for (int steps = 0; steps < travelDistance && destination < 0;) {
        const int next = Neighbor(current, direction);
        // Over a wall or not, the far cell decides the same way; only a walker is stopped by the wall itself.
        if (!HasPlatform(next)) {
            destination = next;
        } else if (Occupant::IsCharacter(occ[next])) {
            destination = current;
            ConsiderRetreat(occ, next, direction, out);
        } else if (Occupant::IsEgg(occ[next])) {
            destination = current;
        } else {
            current = next;
            ++steps;
        }
    }
    out.sequences[main].destination = std::int16_t(destination < 0 ? current : destination);
}

// Moves the swiped character and the unbroken row of creatures ahead of it by one cell each. With
// nothing to push it walks a single step instead.
void CompactLevel::PlanPush(const std::uint8_t* occ, int from, int direction, SwipeOutcome& out) const
{
    const int neighbor = Neighbor(from, direction);
    if (HasWall(from, direction) || occ[neighbor] == Occupant::EMPTY) {
        PlanGround(occ, from, direction, 1, out);
        return;
    }
    // The row ends before a wall, a hole or a free cell.
    auto isLast = [&](int cell) {
        const int next = Neighbor(cell, direction);
        return HasWall(cell, direction) || !HasPlatform(next) || occ[next] == Occupant::EMPTY;
    };
    int last = neighbor;
    while (!isLast(last)) last = Neighbor(last, direction);
    // A row held by a wall cannot shift. The one-step walk then plans sequences that end where
    // they began, so nobody moves.
    if (HasWall(last, direction)) {
        PlanGround(occ, from, direction, 1, out);
        return;
    }
    out.sequences.push_back({CompactSequenceKind::CHARACTER, occ[from], std::int16_t(from), std::int16_t(neighbor)});
    // Listed from the pusher outwards, with the last one going into the free cell or the hole.
    // Each destination is still occupied on the old board, which Write allows for.
    for (int cell = neighbor;; cell = Neighbor(cell, direction)) {
        const auto kind = Occupant::IsCharacter(occ[cell]) ? CompactSequenceKind::CHARACTER : CompactSequenceKind::EGG_PUSH;
        out.sequences.push_back({kind, occ[cell], std::int16_t(cell), std::int16_t(Neighbor(cell, direction))});
        if (cell == last) break;
    }
}

// Replays the planned sequences on a small list of touched cells, then compares each cell with its
// old code. Creatures are known by the cell they started from, so two of the same type are not
// confused.
void CompactLevel::Write(const std::uint8_t* occ, std::uint64_t goals, SwipeOutcome& out) const
{
    out.holders.clear();
    out.changes.clear();
    // The single-step fields are filled only for a lone move. Here they may still hold an earlier
    // swipe's values, which is why the flag must be cleared.
    out.step = false;
    out.counts = false;
    out.fatalFall = false;
    out.overlap = false;
    out.charactersDelta = 0;
    // Finds the record of a cell, or starts one from the old board, with -1 for no character or no
    // egg. Adding a record may move the list, so a reference must not be used after the next call.
    auto holder = [&](int cell) -> SwipeOutcome::Holder& {
        for (auto& h : out.holders)
            if (h.cell == cell) return h;
        const std::uint8_t code = occ[cell];
        out.holders.push_back({cell, Occupant::IsCharacter(code) ? cell : -1, Occupant::IsEgg(code) ? cell : -1,
                               Occupant::IsCharacter(code) ? code : std::uint8_t(0),
                               Occupant::IsEgg(code) ? code : std::uint8_t(0), code});
        return out.holders.back();
    };
    auto reachGoal = [&](int cell) {
        const int g = GoalIndex(cell);
        // A set bit is a goal still open. Taking it clears the bit, so a second character ending
        // there in the same swipe stays on the board.
        if (g < 0 || !(goals & (1ull << g))) return false;
        goals &= ~(1ull << g);
        return true;
    };
    // In sequence order, as the move writes its sequences: a creature leaves its cell only if the cell still holds
    // it, and a goal takes whoever ends on it.
    for (const CompactSequence& s : out.sequences) {
        const int origin = s.origin, destination = s.destination;
        // One hatch or one creature that changed cells is enough; a swipe in which everyone stays
        // costs no move.
        if (s.kind == CompactSequenceKind::HATCH || origin != destination) out.counts = true;
        // Holds for a pushed egg as well as for a character.
        if (!HasPlatform(destination)) out.fatalFall = true;
        switch (s.kind) {
        case CompactSequenceKind::CHARACTER: {
            auto& o = holder(origin);
            // In a push from cell 10 to 11 and from 11 to 12, cell 11 already holds the creature
            // from 10 when the second sequence runs. The test fails there, so the newcomer is
            // kept.
            if (o.character == origin) o.character = -1;
            // A character that falls or takes a goal is written to no cell and so vanishes from
            // the board.
            if (HasPlatform(destination) && !reachGoal(destination)) {
                auto& d = holder(destination);
                d.character = origin;
                d.characterCode = s.code;
            }
            break;
        }
        case CompactSequenceKind::EGG_PUSH: {
            auto& o = holder(origin);
            if (o.egg == origin) o.egg = -1;
            // An egg pushed onto a goal does not take it; it simply rests there.
            if (HasPlatform(destination)) {
                auto& d = holder(destination);
                d.egg = origin;
                d.eggCode = s.code;
            }
            break;
        }
        case CompactSequenceKind::HATCH: {
            auto& o = holder(origin);
            if (o.egg == origin) o.egg = -1;
            // A creature that hatches on an open goal takes it at once and never appears on the
            // board.
            if (!reachGoal(origin)) {
                auto& again = holder(origin);
                // Numbered past the last cell, so it can't be mistaken for one that started on the
                // board: with 49 cells, an egg at 10 hatches creature 59.
                again.character = CellCount() + origin; // a new creature
                again.characterCode = Occupant::Character(Occupant::Type(s.code));
            }
            break;
        }
        }
    }
    for (const auto& h : out.holders) {
        std::uint8_t after = Occupant::EMPTY;
        // If a cell ends up with both, the character's code is kept and the overlap is reported.
        if (h.character >= 0) after = h.characterCode;
        else if (h.egg >= 0) after = h.eggCode;
        if (h.character >= 0 && h.egg >= 0) out.overlap = true;
        // A plain move gives -1 at the origin and +1 at the destination, 0 in all; a fall or a
        // goal leaves -1, and a hatch that stays adds 1.
        out.charactersDelta += int(Occupant::IsCharacter(after)) - int(Occupant::IsCharacter(h.before));
        // A cell that ends with the same code is left out, even if a different creature of that
        // type now stands on it.
        if (after != h.before) out.changes.push_back({std::int16_t(h.cell), h.before, after});
    }
    out.goalsAfter = goals;
}

// Keeps a pointer to the level, which must outlive the game; the occupants are the game's own
// copy.
CompactGame::CompactGame(const CompactLevel& level, int movesLeft)
    : level_(&level), occupants_(level.InitialOccupants()), goals_(level.InitialGoals()), movesLeft_(movesLeft)
{
}

bool CompactGame::AnyCharacterLeft() const
{
    return std::any_of(occupants_.begin(), occupants_.end(), [](std::uint8_t c) { return Occupant::IsCharacter(c); });
}

// Plays one swipe on the running board. A refused swipe returns the untouched default result and
// changes neither the board nor the moves left.
CompactGame::Result CompactGame::Play(int x, int z, int direction)
{
    Result result;
    const bool inside = level_->Inside(x, z);
    const int cell = inside ? level_->Cell(x, z) : -1;
    // Each test asks first whether the cell is inside, so a swipe off the grid never indexes the
    // board with -1.
    const bool holdsCharacter = inside && Occupant::IsCharacter(occupants_[std::size_t(cell)]);
    const bool hasNeighbor = inside && level_->Neighbor(cell, direction) >= 0;
    if (!IsValidMove(movesLeft_, holdsCharacter, hasNeighbor)) return result;
    result.accepted = true;
    level_->Swipe(occupants_.data(), goals_, cell, direction, outcome_);
    // Applied only after Swipe has returned, since it reads this same array throughout.
    for (const auto& change : outcome_.changes) occupants_[std::size_t(change.cell)] = change.after;
    goals_ = outcome_.goalsAfter;
    result.counts = outcome_.counts;
    if (outcome_.counts) movesLeft_ = std::max(0, movesLeft_ - 1);
    // Decided last, from the board, goals and moves as they stand after the swipe.
    result.phase = DecideLevelPhase(goals_ != 0, outcome_.fatalFall, AnyCharacterLeft(), movesLeft_);
    return result;
}

} // namespace Solver
