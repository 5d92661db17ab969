#pragma once
// Forward declarations and small helpers shared by the result screens.
namespace Engine {
class SceneObject;
}
namespace Game::Audio {
class GameFx;
}
namespace Game::Coins {
class CoinInventory;
}
namespace Game::Levels {
class CurrentLevel;
class LevelStarter;
}
namespace Game::Persistence {
class Progress;
}
namespace Game::Undos {
class UndoManager;
}
namespace Quillon::UI::Core {
class Menus;
}

namespace Game::UI::Results {

// Goes on to the next level on the game screen. When the next level cannot start (it lies in a pack that is
// still locked, as after a level opened ahead of progress), the level in play starts afresh instead, so the
// player never lands on a finished board with no way on.
void StartNextLevelOrReplay(Levels::LevelStarter& starter, Levels::CurrentLevel& currentLevel,
                            Quillon::UI::Core::Menus& menus);

// The main menu when the scene has one (found by its object name); else the game screen, where the level in
// play waits with its restart button.
void TransitionToMainMenu(Quillon::UI::Core::Menus& menus);
// Whether the scene has a main menu to go to.
bool HasMainMenu(const Quillon::UI::Core::Menus& menus);

} // namespace Game::UI::Results
