#pragma once
#include <functional>
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/levels/LevelPhase.h"

#include <memory>
#include <vector>

namespace Quillon::Data::Spatial {
class Direction;
}
namespace Quillon::UI::Core {
class Menus;
}
namespace Game::Assets {
struct SharedAssets;
}
namespace Game::Audio {
class GameFx;
}
namespace Game::Guidance {
class Pointers;
}
namespace Game::Moves::Core {
class Move;
}
namespace Game::Persistence {
class Progress;
}
namespace Game::Slots {
class Slot;
}
namespace Game::UI::Game {
class GameMenu;
}

namespace Game::Levels {

class CurrentLevel;

// Turns an accepted swipe into a move, plays it frame by frame, applies its result to the board, gives control
// back and decides how the level goes on. At most one current move is waited for; earlier moves whose outcome
// is settled may still linger while their goal animation plays.
class LevelMovement : public Engine::Component {
public:
    using Direction = Quillon::Data::Spatial::Direction;
    using Move = Moves::Core::Move;

    Engine::Ref<CurrentLevel> currentLevel;
    Engine::Ref<Engine::SceneObject> theCamera;
    Engine::Ref<Engine::SceneObject> slotsParent;
    Engine::Ref<Quillon::UI::Core::Menus> menus;
    Engine::Ref<Persistence::Progress> progress;
    Engine::Ref<Audio::GameFx> fx;
    // Told when the level has just been solved, before progress records it (so a first completion is known).
    std::function<void(const CurrentLevel& level)> onLevelCompleting;
    const Assets::SharedAssets* a = nullptr;

    LevelMovement();
    ~LevelMovement() override;

    // The started move (owned here), or nullptr when nothing was started.
    Move* AttemptMove(Slots::Slot& fromSlot, Slots::Slot& toSlot);
    bool IsValidMove(const Slots::Slot& fromSlot, const Slots::Slot& toSlot) const;
    Move* PerformMove(Slots::Slot& fromSlot, const Direction& direction);
    void SaveMoveToUndoStack(const Move& move);

    void UpdateLingeringMoves(float deltaTime);
    void UpdateCurrentMove(float deltaTime);
    void ConsumeStartedLegs();
    void HandleGoalReachedAndOtherSequencesFinished();
    void HandleMoveDone();
    LevelPhase GetCurrentLevelPhase() const;
    bool IsLevelCompleted() const;
    bool AnyCharactersLeft() const;
    void EnableRestartAndReturnControl();
    void HandleLevelTerminated(LevelPhase phase);
    void HandleLevelCompleted();
    void HandleFatalFall();
    void HandleOutOfMoves();
    // Drops the current move (its result never reaches the board) and plays every lingering move to its end.
    void CancelAnyOngoingMovement();
    void FinishLingeringMoves();

    Move* CurrentMove() const { return currentMove.get(); }
    const std::vector<std::unique_ptr<Move>>& LingeringMoves() const { return lingeringMoves; }

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    UI::Game::GameMenu& Menu() const;

    std::unique_ptr<Move> currentMove;
    std::vector<std::unique_ptr<Move>> lingeringMoves;
    Engine::Ref<Guidance::Pointers> pointers;
    Engine::Ref<UI::Game::GameMenu> gameMenu;
};

} // namespace Game::Levels
