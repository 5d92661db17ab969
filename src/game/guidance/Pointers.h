#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/solutions/Solution.h"

#include <cstdint>
#include <optional>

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

// Follows the player's moves along the level's stored solution: shows the tutorial pointer for the first moves,
// the hint pointer for hinted moves, accepts only the shown move while one is due, and says when a hint may be
// offered. A move off the solution switches guidance off until it is undone.
class Pointers : public Engine::Component {
public:
    using Direction = Quillon::Data::Spatial::Direction;

    Engine::Ref<UI::Game::GameMenu> gameMenu;
    const Assets::SharedAssets* a = nullptr;

    void InitializeForLevel(const Levels::Level& level, bool newLevel, bool gameStartingUp, bool hintTutorial);
    void ShowPointerIfApplicable();
    bool ShouldOfferHint() const;
    bool ApprovesMove(const Slots::Slot& fromSlot, const Direction& direction) const;
    bool ForcedMovesRemaining() const;
    bool SlotMatchesCurrentMove(const Slots::Slot& slot) const;
    void MoveStarting(const Moves::Core::Move& move);
    void ControlReturned() { ShowPointerIfApplicable(); }
    void AddHint();
    void Undo();
    void ActivateTutorialPointer();
    const Solutions::SolutionMove& GetCurrentMove() const;
    bool IsRogueMove(const Moves::Core::Move& move) const;
    bool IsLastHintMoveFollowedBySameCharacterMove(const Moves::Core::Move& move, int movesPerformed) const;
    void RefreshHintPanel();

    Pointer* TutorialPointer() const { return tutorialPointer.Get(); }
    Pointer* HintPointer() const { return hintPointer.Get(); }
    Pointer* CurrentPointer() const { return currentPointer.Get(); }
    const std::optional<Solutions::Solution>& GetSolution() const { return solution; }
    std::int32_t TutorialPointerCount() const { return tutorialPointerCount; }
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
};

} // namespace Game::Guidance
