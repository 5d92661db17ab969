#pragma once
#include "game/ui/editor/Verdict.h"

#include <cstdint>

namespace Game::Assets {
struct SharedAssets;
}
namespace App::Level {
class LevelScene;
}

namespace App::Screens {

// The editor's screen (data/config/screens/editor.json): the actions along the top, the verdict and notices
// under them, the tools along the bottom; on wide screens the tools on the left and the actions on the right.
void BuildEditorScreen(Level::LevelScene& world);
// My levels (data/config/screens/mylevels.json): a page of the player's levels with their buttons.
void BuildMyLevelsScreen(Level::LevelScene& world);

// The solver's verdict for the editor, with the game's creature settings and a budget that keeps an answer
// within a few seconds and a few hundred megabytes.
inline constexpr std::uint64_t EDITOR_MAX_STATES = 4'000'000;
Game::UI::Editor::Judge MakeEditorJudge(const Game::Assets::SharedAssets& assets, std::uint64_t maxStates = EDITOR_MAX_STATES);

} // namespace App::Screens
