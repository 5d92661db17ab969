#pragma once
#include "game/levels/LevelBlueprint.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Solver {

// The board of a level (tiles, goals, walls, creatures and eggs; not its metadata) in one text that is the same
// for every copy of it moved about the grid, mirrored or turned: the rules treat the four directions alike, so
// such copies play the same. The smallest text over the eight symmetries of the square, each shifted to 0, 0.
std::string CanonicalBoard(const Game::Levels::LevelBlueprint& blueprint);

// One message per level whose board repeats that of an earlier one in the list: "the same board as OTHER".
std::vector<std::pair<std::filesystem::path, std::string>>
DuplicateBoards(const std::vector<std::pair<std::filesystem::path, Game::Levels::LevelBlueprint>>& levels);

// A level file's text in the shipped layout: one record a line, members in the format's order.
std::string LevelFileText(const Game::Levels::LevelBlueprint& blueprint);

} // namespace Solver
