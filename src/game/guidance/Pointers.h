#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/solutions/Solution.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game::Assets {
struct SharedAssets;
}
namespace Game::Levels {
struct Level;
}
namespace Game::Moves::Core {
class Move;
}
namespace Game::Slots {
class Slot;
}
namespace Game::UI::Game {
class GameMenu;
}
namespace Quillon::Data::Spatial {
class Direction;
}

namespace Game::Guidance {

class Pointer;
class BoardWatch;

// Follows the player's moves along the level's stored solution: shows the tutorial pointer for the first moves,
// the hint pointer for hinted moves, accepts only the shown move while one is due, and says when a hint may be
// offered. A move off the solution switches the stored solution's guidance off until it is undone; from there the
// board watch's answers stand in: a hint shows the next stretch of a shortest way on from the board as it stands.
class Pointers : public Engine::Component {
public:
    using Direction = Quillon::Data::Spatial::Direction;

    Engine::Ref<UI::Game::GameMenu> gameMenu;
    const Assets::SharedAssets* a = nullptr;
    // Answers whether, and how, the board in play can still be finished; none in a bare scene.
    Engine::Ref<BoardWatch> watch;

    void InitializeForLevel(const Levels::Level& level, bool newLevel, bool gameStartingUp, bool hintTutorial);
    void ShowPointerIfApplicable();
    bool ShouldOfferHint() const;
    bool ApprovesMove(const Slots::Slot& fromSlot, const Direction& direction) const;
    bool ForcedMovesRemaining() const;
    bool SlotMatchesCurrentMove(const Slots::Slot& slot) const;
    void MoveStarting(const Moves::Core::Move& move);
    void ControlReturned();
    // The watch learnt something about the board in play: the hint offer follows.
    void WatchChanged();
    void AddHint();
    void Undo();
    void ActivateTutorialPointer();
    const Solutions::SolutionMove& GetCurrentMove() const;
    bool IsRogueMove(const Moves::Core::Move& move) const;
    bool IsLastHintMoveFollowedBySameCharacterMove(const Moves::Core::Move& move, int movesPerformed) const;
    void RefreshHintPanel();

    // A hint from the stored solution: on its path, at the end of the guided stretch.
    bool ShouldOfferSolutionHint() const;
    // Off the path, with no guided move due: the watch knows a way on, or knows there is none.
    bool ShouldOfferSolverHint() const;
    // Off the path and the watch says the level cannot be finished from here.
    bool AtDeadEnd() const;
    bool OnPath() const { return solution && firstRogueMoveIndex < 0; }
    // "solution" or "solver": where the hint last shown came from; empty before the first of the attempt.
    const std::string& HintSource() const { return hintSource; }
    // The shown stretch of a way on from the board, while it is being followed.
    bool PlanDue() const { return planBase >= 0 && movesPerformed >= planBase && movesPerformed < planEnd; }

    Pointer* TutorialPointer() const { return tutorialPointer.Get(); }
    Pointer* HintPointer() const { return hintPointer.Get(); }
    Pointer* CurrentPointer() const { return currentPointer.Get(); }
    const std::optional<Solutions::Solution>& GetSolution() const { return solution; }
    std::int32_t LastHintPointerNumber() const { return lastHintPointerNumber; }
    std::int32_t MovesPerformed() const { return movesPerformed; }
    std::int32_t FirstRogueMoveIndex() const { return firstRogueMoveIndex; }

private:
    Pointer* CreatePointer(const char* name, bool gameStartingUp, bool tutorial);
    int SolutionMoveCount() const { return solution ? solution->GetMoveCount() : 0; }

    Engine::Ref<Pointer> tutorialPointer;
    Engine::Ref<Pointer> hintPointer;
    Engine::Ref<Pointer> currentPointer;
    std::optional<Solutions::Solution> solution;
    std::int32_t tutorialPointerCount = 0;
    std::int32_t lastHintPointerNumber = 0;
    std::int32_t movesPerformed = 0;
    std::int32_t firstRogueMoveIndex = -1;
    // The way on from the board where the last off-path hint was taken: its moves, the count of moves made when
    // it was taken (-1: none), and the end of its guided stretch.
    std::vector<Solutions::SolutionMove> plan;
    std::int32_t planBase = -1;
    std::int32_t planEnd = -1;
    std::string hintSource;
    bool lastOffer = false;
};

} // namespace Game::Guidance
