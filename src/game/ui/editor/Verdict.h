#pragma once
#include "game/levels/LevelBlueprint.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Game::UI::Editor {

// What the solver says of the board in the editor.
struct Verdict {
    enum class Kind { WORKING, SOLVABLE, UNSOLVABLE, UNDECIDED, INVALID };

    Kind kind = Kind::INVALID;
    int moves = 0;                    // the shortest solution's length, when solvable
    std::uint64_t solutions = 0;      // how many shortest solutions there are (0: not counted)
    std::uint64_t states = 0;         // board states the search stored
    std::string solution;             // one shortest solution, in the level file's form
    std::vector<std::string> problems; // text keys of what keeps an invalid board from being a level
    std::string detail;               // the check's own words, for the log and the script's state

    // "solvable", "unsolvable", "undecided", "invalid" or "working".
    static const char* Name(Kind kind);
};

// Asks the solver about a level; polls `cancel` and stops undecided once it reads true. Runs on a worker.
using Judge = std::function<Verdict(const Levels::LevelBlueprint& level, const std::atomic<bool>& cancel)>;

} // namespace Game::UI::Editor
