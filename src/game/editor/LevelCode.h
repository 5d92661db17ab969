#pragma once
#include "game/levels/LevelBlueprint.h"

#include <optional>
#include <string>

namespace Game::Editor {

// A level as a short text a player can paste into a chat: "MS1-" and the board packed into bits (its size, a
// five-bit code per cell, the walls, the theme) with a 16-bit check, in the URL-safe base-64 alphabet. The stored
// solution is left out: whoever reads the code asks the solver again. A 6 x 6 level takes about 45 characters.
struct LevelCode {
    static constexpr const char* PREFIX = "MS1-";
    // Boards of codes stay within 16 x 16 tiles and 255 walls.
    static constexpr int MAX_SIDE = 16;

    Levels::LevelBlueprint blueprint; // standardised, without a solution
    int theme = 0;                    // 0..15

    // The code of a level (standardised first). Levels past the limits above are a programming error.
    static std::string Encode(const Levels::LevelBlueprint& blueprint, int theme = 0);
    // The level of a code; empty with the reason in `why` for a damaged or foreign code. Surrounding blanks and
    // line breaks inside (a chat wrapping the text) are ignored.
    static std::optional<LevelCode> Decode(const std::string& code, std::string* why = nullptr);
};

} // namespace Game::Editor
