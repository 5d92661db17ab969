#pragma once
#include "game/characters/CharacterType.h"
#include "game/levels/LevelBlueprint.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Game::Editor {

// What a press on the board does in the editor.
enum class Tool { TILE, GOAL, WALL, CREATURE, EGG, ERASE };

// The board a player builds: up to CAP x CAP tiles on cells 1..CAP (the ring of cells around them stays empty,
// as a standardised level has it), goals, walls on edges and one creature or egg per tile. Every edit that
// changes something can be undone and redone.
class EditorBoard {
public:
    // The largest board that still shows its creatures at a size a finger can aim at on a phone held upright.
    static constexpr int CAP = 8;
    static constexpr int NO_OCCUPANT = -1;
    // Occupant codes: 0..8 a character of that kind, 9..17 an egg of kind (code - 9).
    static constexpr int FIRST_EGG = Characters::CHARACTER_TYPE_COUNT;
    static constexpr std::size_t MAX_UNDO = 500;

    struct Cell {
        bool platform = false;
        bool goal = false;
        int occupant = NO_OCCUPANT;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    // The wall on the east (direction 0) or north (1) edge of cell (x, z); x and z run 0..CAP.
    struct Edge {
        int x = 0, z = 0, direction = 0;
        friend auto operator<=>(const Edge&, const Edge&) = default;
    };
    struct Contents {
        std::array<Cell, CAP * CAP> cells{};
        std::set<Edge> walls;
        friend bool operator==(const Contents&, const Contents&) = default;
    };

    // Cells inside 1..CAP.
    static bool Inside(int x, int z) { return x >= 1 && z >= 1 && x <= CAP && z <= CAP; }
    const Cell& At(int x, int z) const;
    const Contents& Board() const { return board_; }
    bool HasWall(const Edge& edge) const { return board_.walls.count(edge) != 0; }

    // The edge of cell (x, z) nearest the point (px, pz) in board units (the cell's centre at x, z).
    static Edge NearestEdge(float px, float pz);

    // One press with the tool on the cell under (px, pz); `kind` is the creature's or egg's kind. True when the
    // board changed (and the change can be undone).
    bool Apply(Tool tool, float px, float pz, Characters::CharacterType kind = Characters::CharacterType::SNAIL);
    bool Clear();
    bool Undo();
    bool Redo();
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // Replaces the whole board (a pasted code, a saved level opened again) as one edit that can be undone.
    bool Replace(const Contents& contents);
    // Starts over on the given board, with nothing to undo or redo.
    void Reset(const Contents& contents);

    // What keeps the board from being a level, as text keys ("editor_problem_no_tile", ...); empty when none.
    std::vector<std::string> Problems() const;
    // The board as a standardised level without a stored solution (its walls touching no tile left out).
    Levels::LevelBlueprint ToBlueprint() const;
    // The board as it lies in the editor, unshifted (for drawing it where the player built it).
    Levels::LevelBlueprint ToBlueprintInPlace() const;
    // A level as the editor's board, in the middle of its area; empty (with a message) when it is larger than the cap.
    static std::optional<Contents> FromBlueprint(const Levels::LevelBlueprint& blueprint, std::string* why = nullptr);

    static bool IsEgg(int occupant) { return occupant >= FIRST_EGG; }

private:
    Cell& Mutable(int x, int z);
    bool Commit(const Contents& before);
    void DropLooseWalls();

    Contents board_;
    std::vector<Contents> undo_;
    std::vector<Contents> redo_;
};

} // namespace Game::Editor
