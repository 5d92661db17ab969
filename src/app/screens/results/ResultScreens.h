#pragma once
#include "app/screens/ScreenKit.h"

namespace Engine {
class SceneObject;
}
namespace Game::Audio {
class GameFx;
}
namespace Game::Coins {
class CoinInventory;
}
namespace Game::Persistence {
class Progress;
}
namespace Game::UI::Rate {
class RateMenu;
}
namespace Game::UI::Results {
class DeathMenu;
class HintTutorialCompletedMenu;
class LevelCompletedMenu;
class OutOfMovesMenu;
class PackCompletedMenu;
class PackUnlockedMenu;
class SkipLevelMenu;
}
namespace App::Level {
class LevelScene;
}

namespace App::Screens {

// The screens between levels, each with its content and buttons, built from data/config/screens/results.json
// (layout, colours, timing) and data/config/results.json (prices, rating prompt).
struct ResultScreens {
    Game::UI::Results::LevelCompletedMenu* levelCompleted = nullptr;
    Game::UI::Results::PackUnlockedMenu* packUnlocked = nullptr;
    Game::UI::Results::PackCompletedMenu* packCompleted = nullptr;
    Game::UI::Results::OutOfMovesMenu* outOfMoves = nullptr;
    Game::UI::Results::DeathMenu* death = nullptr;
    Game::UI::Results::SkipLevelMenu* skipLevel = nullptr;
    Game::UI::Results::HintTutorialCompletedMenu* hintTutorialCompleted = nullptr;
    Game::UI::Rate::RateMenu* rate = nullptr;
};

// Builds every result screen as a child menu of the interface root. The screens' own content (badges, coin
// displays, flows, buttons) is complete; their references to level play are made by ConnectResultScreens.
// The extra move and the skip lead back to the game screen, so their price is shown by its coin display,
// `spendingDisplay`.
ResultScreens BuildResultScreens(Engine::SceneObject& ui, Game::Persistence::Progress& progress, Game::Audio::GameFx* fx,
                                 Game::Coins::CoinInventory& spendingDisplay);

// Hands the screens the level object's components once the scene has them.
void ConnectResultScreens(const ResultScreens& screens, Level::LevelScene& scene);

} // namespace App::Screens
