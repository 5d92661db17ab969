#pragma once
#include "game/levels/LevelBlueprint.h"
#include "solver/CreatureSettings.h"
#include "solver/LevelRules.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Solver {

// A small model of the board for the solver: one occupant code per cell and a bit per unreached goal. It follows
// the move engine's planning rules exactly, but plans no legs and keeps no facings (they change no outcome).
namespace Occupant {
inline constexpr std::uint8_t EMPTY = 0;
inline constexpr std::uint8_t FIRST_CHARACTER = 1; // 1 + CharacterType
inline constexpr std::uint8_t FIRST_EGG = 10;      // 10 + characterType of the egg
inline constexpr std::uint8_t Character(Game::Characters::CharacterType t) { return std::uint8_t(1 + int(t)); }
inline constexpr std::uint8_t Egg(Game::Characters::CharacterType t) { return std::uint8_t(10 + int(t)); }
inline constexpr bool IsCharacter(std::uint8_t code) { return code >= FIRST_CHARACTER && code < FIRST_EGG; }
inline constexpr bool IsEgg(std::uint8_t code) { return code >= FIRST_EGG; }
inline constexpr Game::Characters::CharacterType Type(std::uint8_t code)
{
    return static_cast<Game::Characters::CharacterType>(IsEgg(code) ? code - FIRST_EGG : code - FIRST_CHARACTER);
}
} // namespace Occupant

enum class CompactSequenceKind : std::uint8_t { CHARACTER, EGG_PUSH, HATCH };

// One creature's part of a planned move: what it is, where it starts and where it ends (a hole for a fall).
struct CompactSequence {
    CompactSequenceKind kind;
    std::uint8_t code; // the creature's occupant code when planned (the egg for both egg kinds)
    std::int16_t origin;
    std::int16_t destination;
};

struct CellChange {
    std::int16_t cell;
    std::uint8_t before;
    std::uint8_t after;
};

// The result of one swipe; reused between swipes so that the solver allocates nothing per state.
struct SwipeOutcome {
    std::vector<CompactSequence> sequences;
    std::vector<CellChange> changes; // every cell the move wrote, with its occupant before and after
    std::uint64_t goalsAfter = 0;
    int charactersDelta = 0;
    bool counts = false;
    bool fatalFall = false;
    // A cell ended holding both a character and an egg: the model and the real board would part ways.
    bool overlap = false;
    // The move took one character off stepFrom and put it on stepTo (-1: it left the board), nothing else: the
    // shape of nearly every swipe, which the solver's keys follow without reading `changes`.
    bool step = false;
    std::int16_t stepFrom = -1;
    std::int16_t stepTo = -1;
    std::uint8_t stepCode = 0;

    // Scratch of the writing step: who holds each touched cell, by identity (the cell it started the move in).
    struct Holder {
        std::int32_t cell;
        std::int32_t character; // -1: none
        std::int32_t egg;       // -1: none
        std::uint8_t characterCode;
        std::uint8_t eggCode;
        std::uint8_t before;
    };
    std::vector<Holder> holders;
};

// A swipe that moves the swiped character alone, onto a free cell, into a hole or nowhere; the solver's fast
// lane, which Swipe takes too.
struct LoneStep {
    int destination = -1;
    // It leaves the board: into a hole, or onto a goal not yet reached.
    bool leaves = false;
    bool counts = false;
    bool fatalFall = false;
    std::uint64_t goalsAfter = 0;
};

class CompactLevel {
public:
    // Faults that keep a level from being played (a platform on the outer ring of the grid, a creature off the
    // platforms or two in a cell, a wall between cells that do not touch, more than 64 goals) are DataErrors.
    static CompactLevel FromBlueprint(const Game::Levels::LevelBlueprint& blueprint, const CreatureSettings& settings);
    // The first such fault, or an empty text.
    static std::string PlayabilityProblem(const Game::Levels::LevelBlueprint& blueprint);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    int CellCount() const { return columns_ * rows_; }
    int Cell(int x, int z) const { return x * rows_ + z; }
    int X(int cell) const { return cell / rows_; }
    int Z(int cell) const { return cell % rows_; }
    bool Inside(int x, int z) const { return x >= 0 && z >= 0 && x < columns_ && z < rows_; }
    // -1 beyond the grid's edge.
    int Neighbor(int cell, int direction) const { return neighbors_[std::size_t(cell) * 4 + std::size_t(direction)]; }
    bool HasPlatform(int cell) const { return (flags_[std::size_t(cell)] & PLATFORM) != 0; }
    bool HasWall(int cell, int direction) const { return (flags_[std::size_t(cell)] & (WALL_N << direction)) != 0; }
    // Index of the goal bit, or -1 for a cell that was never a goal.
    int GoalIndex(int cell) const { return goalIndex_[std::size_t(cell)]; }
    int GoalCount() const { return int(goalCells_.size()); }
    const std::vector<int>& PlatformCells() const { return platformCells_; }
    // Index among PlatformCells(), or -1.
    int PlatformIndex(int cell) const { return platformIndex_[std::size_t(cell)]; }
    const CreatureSettings& Settings() const { return settings_; }

    const std::vector<std::uint8_t>& InitialOccupants() const { return initialOccupants_; }
    std::uint64_t InitialGoals() const { return startGoals_; }
    // The same level starting from a board as it stands in play: `occupants` (one code per cell) and the goals
    // not yet reached. A creature off the platforms or two goal sets that do not fit are DataErrors.
    CompactLevel AsItStands(const std::vector<std::uint8_t>& occupants, std::uint64_t goals) const;

    // Plans and writes the swipe of the character on `cell` (which must hold one) in `direction`, reading the
    // board `occupants` (one code per cell) and `goals`; the board itself is not changed.
    void Swipe(const std::uint8_t* occupants, std::uint64_t goals, int cell, int direction, SwipeOutcome& out) const;
    // The same swipe when it moves the character alone (false otherwise, and `step` is then meaningless): what
    // Swipe would report, worked out without lists.
    bool SwipeAlone(const std::uint8_t* occupants, std::uint64_t goals, int cell, int direction, LoneStep& step) const
    {
        return SwipeAlone(occupants, goals, cell, direction, settings_.For(Occupant::Type(occupants[cell])), step);
    }
    // The same with the character's movement looked up once for its four swipes. Always inlined: the searches
    // spend most of their time here, and out of line it costs them a tenth of their speed.
    [[gnu::always_inline]] bool SwipeAlone(const std::uint8_t* occupants, std::uint64_t goals, int cell, int direction,
                                           const CreatureMovement& movement, LoneStep& step) const
    {
        int destination;
        switch (movement.kind) {
        case MovementKind::GROUND: destination = WalkAlone(occupants, cell, direction, movement.travelDistance); break;
        case MovementKind::JUMPING: destination = JumpAlone(occupants, cell, direction, 1); break;
        case MovementKind::FLYING: destination = JumpAlone(occupants, cell, direction, movement.travelDistance); break;
        case MovementKind::CRAWL: destination = CrawlAlone(occupants, cell, direction, movement.travelDistance); break;
        case MovementKind::PUSH: destination = PushAlone(occupants, cell, direction); break;
        default: return false;
        }
        if (destination < 0 || (destination != cell && occupants[destination] != Occupant::EMPTY)) return false;
        step.destination = destination;
        step.goalsAfter = goals;
        const int g = GoalIndex(destination);
        const bool reaches = g >= 0 && (goals & (1ull << g)) != 0;
        if (reaches) step.goalsAfter = goals & ~(1ull << g);
        // Standing still, it leaves only if it stands on a goal not yet reached.
        step.counts = destination != cell;
        step.fatalFall = !HasPlatform(destination);
        step.leaves = reaches || step.fatalFall;
        return true;
    }

private:
    static constexpr std::uint8_t PLATFORM = 1;
    static constexpr std::uint8_t WALL_N = 2; // WALL_N << direction index

    void PlanGround(const std::uint8_t* occ, int from, int direction, int travelDistance, SwipeOutcome& out) const;
    void PlanJump(const std::uint8_t* occ, int from, int direction, SwipeOutcome& out) const;
    void PlanFlight(const std::uint8_t* occ, int from, int direction, int travelDistance, SwipeOutcome& out) const;
    void PlanCrawl(const std::uint8_t* occ, int from, int direction, int travelDistance, SwipeOutcome& out) const;
    void PlanPush(const std::uint8_t* occ, int from, int direction, SwipeOutcome& out) const;
    void ConsiderRetreat(const std::uint8_t* occ, int next, int direction, SwipeOutcome& out) const;
    // Bounces from the creature on `to` on until a free platform or a hole; returns where the traveller ends.
    int BounceChain(const std::uint8_t* occ, int to, int direction, SwipeOutcome& out) const;
    void Write(const std::uint8_t* occ, std::uint64_t goals, SwipeOutcome& out) const;
    // Where a lone mover of each kind ends, or -1 when the swipe moves others too (a retreat, a hatch, a push).
    // They follow the planning steps above exactly.
    // A walker or crawler stands on platforms only, and every platform has its four neighbours: a step is an
    // addition.
    int WalkAlone(const std::uint8_t* occ, int from, int direction, int travelDistance) const
    {
        const int delta = stepDelta_[direction];
        int current = from;
        for (int steps = 0; steps < travelDistance; ++steps) {
            const int next = current + delta;
            if (HasWall(current, direction) || Occupant::IsEgg(occ[next])) return current;
            if (!HasPlatform(next)) return next;
            if (Occupant::IsCharacter(occ[next]))
                return occ[next] == Occupant::Character(Game::Characters::CharacterType::CATERPILLAR) ? -1 : current;
            current = next;
        }
        return current;
    }
    int CrawlAlone(const std::uint8_t* occ, int from, int direction, int travelDistance) const
    {
        const int delta = stepDelta_[direction];
        int current = from;
        for (int steps = 0; steps < travelDistance; ++steps) {
            const int next = current + delta;
            if (!HasPlatform(next)) return next;
            if (Occupant::IsCharacter(occ[next]))
                return occ[next] == Occupant::Character(Game::Characters::CharacterType::CATERPILLAR) ? -1 : current;
            if (Occupant::IsEgg(occ[next])) return current;
            current = next;
        }
        return current;
    }
    // A jumper (reach 1) or a flyer: over the cells in between, onto the next free cell past a row of characters.
    // Always inlined like SwipeAlone: the compiler would otherwise leave it out of line once the searches grew.
    [[gnu::always_inline]] int JumpAlone(const std::uint8_t* occ, int from, int direction, int reach) const
    {
        int current = from;
        for (int i = 0; i < reach - 1; ++i) {
            const int next = Neighbor(current, direction);
            if (next < 0) break;
            current = next;
        }
        int to = Neighbor(current, direction);
        if (to < 0) return current; // over the grid's edge: falls where it is
        if (!HasPlatform(to)) return to;
        while (occ[to] != Occupant::EMPTY) {
            if (Occupant::IsEgg(occ[to])) return -1; // it hatches
            to = Neighbor(to, direction);
        }
        return to;
    }
    int PushAlone(const std::uint8_t* occ, int from, int direction) const
    {
        if (HasWall(from, direction) || occ[Neighbor(from, direction)] == Occupant::EMPTY)
            return WalkAlone(occ, from, direction, 1);
        return -1;
    }

    int columns_ = 0;
    int rows_ = 0;
    int stepDelta_[4] = {}; // the cell index's change for one step in each direction
    std::vector<std::uint8_t> flags_;
    std::vector<int> neighbors_;
    std::vector<int> goalIndex_;
    std::vector<int> goalCells_;
    std::vector<int> platformCells_;
    std::vector<int> platformIndex_;
    std::vector<std::uint8_t> initialOccupants_;
    std::uint64_t startGoals_ = 0;
    CreatureSettings settings_;
};

// The compact model with the driver's counter around it: what a player sees move by move.
class CompactGame {
public:
    CompactGame(const CompactLevel& level, int movesLeft);

    struct Result {
        bool accepted = false;
        bool counts = false;
        LevelPhase phase = LevelPhase::ONGOING;
    };
    Result Play(int x, int z, int direction);
    const SwipeOutcome& LastOutcome() const { return outcome_; }

    const std::vector<std::uint8_t>& Occupants() const { return occupants_; }
    std::uint64_t Goals() const { return goals_; }
    int MovesLeft() const { return movesLeft_; }
    bool AnyCharacterLeft() const;

private:
    const CompactLevel* level_;
    std::vector<std::uint8_t> occupants_;
    std::uint64_t goals_;
    int movesLeft_;
    SwipeOutcome outcome_;
};

} // namespace Solver
