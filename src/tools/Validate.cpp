/*
 * Validates level files one at a time, then compares the boards of all of them with each other,
 * and turns the findings into an exit code.
 */
#include "solver/Symmetry.h"
#include "tools/Commands.h"
#include "tools/LevelFiles.h"
#include "tools/Validator.h"

#include <ostream>

namespace Tools {

using Solver::DuplicateBoards;

int Validate(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err)
{
    bool invalid = false, bad = false;
    std::vector<std::pair<std::filesystem::path, Game::Levels::LevelBlueprint>> boards;
    for (const auto& file : CollectLevelFiles(paths, true)) {
        try {
            const Validation v = ValidateLevelFile(file);
            for (const auto& problem : v.problems) out << file.string() << ": " << problem << '\n';
            invalid |= !v.Valid();
            // A level with problems still takes part in the duplicate check, provided it could be
            // read.
            if (v.blueprint) boards.emplace_back(file, *v.blueprint);
        } catch (const BadInput& e) {
            err << e.what() << '\n';
            bad = true;
        }
    }
    for (const auto& [file, problem] : DuplicateBoards(boards)) {
        out << file.string() << ": " << problem << '\n';
        invalid = true;
    }
    // Unreadable input (2) outranks invalid levels (1).
    return bad ? 2 : invalid ? 1 : 0;
}

} // namespace Tools
