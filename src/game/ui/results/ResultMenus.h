#pragma once
// Forward declarations shared by the result screens.
namespace Game::Audio {
class GameFx;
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
