#pragma once
#include "app/screens/ScreenKit.h"

#include <vector>

namespace Engine {
class SceneObject;
}
namespace Engine::Services {
class RewardedVideo;
}
namespace Engine::UI {
class Button;
class Canvas;
class Text;
struct Rect;
}
namespace Quillon::Items {
class RegenerationTimer;
}
namespace Quillon::UI::Core {
class Menus;
}
namespace Game::Audio {
class GameFx;
}
namespace Game::Coins {
class CoinAction;
class CoinInventory;
class Expenditure;
}
namespace Game::Guidance {
class Pointers;
}
namespace Game::Levels {
class CurrentLevel;
class InputManager;
class LevelStarter;
class MovesLeft;
}
namespace Game::Persistence {
class Progress;
}
namespace Game::Undos {
class UndoManager;
}
namespace Game::UI::Game {
class GameMenu;
}
namespace Game::UI::Hints {
class HintChoices;
class HintPanel;
class HintTutorial;
}

namespace App::Screens {

// What the game screen is made of, for the scene's wiring, tests and scripts.
struct GameScreen {
    Game::UI::Game::GameMenu* menu = nullptr;
    Game::Levels::MovesLeft* movesLeft = nullptr;
    Engine::UI::Text* levelTitle = nullptr;
    Engine::UI::Button* restartButton = nullptr;
    Engine::UI::Button* undoButton = nullptr;
    Engine::UI::Button* hintButton = nullptr;
    Engine::UI::Button* coinHintButton = nullptr;
    Engine::UI::Button* videoHintButton = nullptr;
    Engine::UI::Button* mainMenuButton = nullptr;
    Engine::SceneObject* notEnoughCoins = nullptr;
    Game::UI::Hints::HintPanel* hintPanel = nullptr;
    Game::UI::Hints::HintChoices* hintChoices = nullptr;
    Game::UI::Hints::HintTutorial* hintTutorial = nullptr;
    Quillon::Items::RegenerationTimer* refillTimer = nullptr;
    Game::Coins::CoinInventory* coinInventory = nullptr;
    Engine::UI::Text* coinAmount = nullptr;
    Game::Coins::CoinAction* coinHint = nullptr;
    // The dead-end warning under the counter, and the hint panel's word at a dead end.
    Engine::SceneObject* deadEndWarning = nullptr;
    Engine::UI::Button* deadEndUndoButton = nullptr;
    Engine::UI::Button* deadEndRestartButton = nullptr;
    Engine::SceneObject* deadEndBox = nullptr;
    Engine::UI::Button* undoToGoodMoveButton = nullptr;
};

struct GameScreenContext {
    Game::Persistence::Progress* progress = nullptr;
    Game::Audio::GameFx* fx = nullptr;
    // Asked whenever the hint choices open.
    const Engine::Services::RewardedVideo* rewardedVideo = nullptr;
    // The scene's one expenditure (coin actions share it); needed by ConnectGameScreen only.
    Game::Coins::Expenditure* expenditure = nullptr;
    float movesLeftAnimationDuration = 0.4f;
};

// Lays out the in-level screen on its menu's object from data/config/screens/game.json and the hint tuning of
// data/config/hints.json: level title, moves counter, restart, undo and main-menu buttons, the hint button with its
// coin and free choices, the refill countdown, the coin display, the attention arrow and the hint tutorial's
// overlay. The buttons carry their stable names (RestartButton, UndoButton, HintButton, CoinHintButton,
// VideoHintButton, MainMenuButton). Call ConnectGameScreen once level play exists.
GameScreen BuildGameScreen(Game::UI::Game::GameMenu& menu, const GameScreenContext& context);

// The game screen's references to level play and the menus, and its buttons' handlers.
struct LevelPlay {
    Game::Levels::LevelStarter* levelStarter = nullptr;
    Game::Levels::InputManager* inputManager = nullptr;
    Game::Undos::UndoManager* undoManager = nullptr;
    Game::Guidance::Pointers* pointers = nullptr;
    Game::Levels::CurrentLevel* currentLevel = nullptr;
    Quillon::UI::Core::Menus* menus = nullptr;
};
void ConnectGameScreen(const GameScreen& screen, const LevelPlay& play, const GameScreenContext& context);

// Where the game screen's labels and buttons sit, in screen pixels (top left origin), for a canvas of the
// current screen size: the title, the moves counter, the corner buttons, the coin display where it shows, and
// the hint button with its choices as if open. Worked out from data/config/screens/game.json alone, so that
// slides, openings and hidden states never move the board.
std::vector<Engine::UI::Rect> GameScreenOccupiedAreas(const ScreenLayout& layout, const Engine::UI::Canvas& canvas);

} // namespace App::Screens
