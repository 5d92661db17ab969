/*
 * Maps each verdict kind to a fixed lowercase word; a value outside the enum falls through to
 * "invalid" as well.
 */
#include "game/ui/editor/Verdict.h"

namespace Game::UI::Editor {

const char* Verdict::Name(Kind kind)
{
    switch (kind) {
    case Kind::WORKING: return "working";
    case Kind::SOLVABLE: return "solvable";
    case Kind::UNSOLVABLE: return "unsolvable";
    case Kind::UNDECIDED: return "undecided";
    case Kind::INVALID: return "invalid";
    }
    return "invalid";
}

} // namespace Game::UI::Editor
