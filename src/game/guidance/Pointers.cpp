/*
 * Guidance runs on one counter, movesPerformed, compared with the ends of the guided stretches:
 * the tutorial's, the hints' and the plan's. MoveStarting raises the counter before the board has
 * changed, ControlReturned then shows the pointer for the new count, and Undo lowers it again. On
 * the stored solution the current move comes from there; once firstRogueMoveIndex is set, it comes
 * from the plan copied out of the watch. The hint panel is told of changes through
 * RefreshHintPanel, which also remembers the last offer.
 */
#include "game/guidance/Pointers.h"

#include "engine/Error.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "framework/data/Direction.h"
#include "game/assets/SharedAssets.h"
#include "game/guidance/BoardWatch.h"
#include "game/guidance/Pointer.h"
#include "game/levels/Level.h"
#include "game/moves/core/Move.h"
#include "game/slots/Slot.h"
#include "game/solutions/SolutionFactory.h"
#include "game/ui/game/GameMenu.h"

#include <algorithm>

namespace Game::Guidance {

Pointer* Pointers::CreatePointer(const char* name, bool gameStartingUp, bool tutorial)
{
    if (!a) Engine::Fail("Pointers has no shared assets: ", GetSceneObject().Name());
    const Engine::Template& prefab = tutorial ? a->tutorialPointerTemplate : a->hintPointerTemplate;
    Engine::SceneObject* object = GetScene().Instantiate(prefab, &GetSceneObject());
    object->SetName(name);
    object->ScaleToZero();
    // A tutorial pointer made during startup stays inactive, whatever move it is given, until
    // ActivateTutorialPointer is called.
    if (tutorial && gameStartingUp) object->SetActive(false);
    Pointer* pointer = object->GetComponent<Pointer>();
    if (!pointer) {
        // A template made without its own Pointer gets one with the default glide.
        pointer = object->AddComponent<Pointer>();
    }
    return pointer;
}

// Resets the attempt before anything is shown, since both the pointer and the hint panel are
// worked out from these counters. When the same level starts again without the hint tutorial,
// lastHintPointerNumber is kept, so moves already hinted are pointed out again.
void Pointers::InitializeForLevel(const Levels::Level& level, bool newLevel, bool gameStartingUp, bool hintTutorial)
{
    tutorialPointer = CreatePointer("Tutorial Pointer", gameStartingUp, true);
    hintPointer = CreatePointer("Hint Pointer", gameStartingUp, false);
    currentPointer.Reset();
    plan.clear();
    planBase = planEnd = -1;
    hintSource.clear();
    if (auto* w = watch.Get()) w->LevelStarted(level);
    solution = Solutions::SolutionFactory::Create(level.blueprint.metadata.solutionString);
    tutorialPointerCount = solution ? level.blueprint.metadata.pointerCount : 0;
    if (newLevel || hintTutorial) lastHintPointerNumber = tutorialPointerCount;
    movesPerformed = 0;
    firstRogueMoveIndex = -1;
    ShowPointerIfApplicable();
    RefreshHintPanel();
}

// With 3 tutorial moves and lastHintPointerNumber 5, counts 0 to 2 use the tutorial pointer, 3 and
// 4 the hint pointer, and 5 none. GetCurrentMove is called only once a pointer is chosen, because
// it fails when no move is due.
void Pointers::ShowPointerIfApplicable()
{
    Pointer* choice = nullptr;
    if (solution && firstRogueMoveIndex < 0) {
        if (movesPerformed < tutorialPointerCount) choice = tutorialPointer.Get();
        else if (movesPerformed < lastHintPointerNumber) choice = hintPointer.Get();
    } else if (PlanDue()) {
        choice = hintPointer.Get();
    }
    currentPointer = choice;
    if (choice) choice->DisplayNextMove(GetCurrentMove());
}

bool Pointers::ShouldOfferHint() const { return ShouldOfferSolutionHint() || ShouldOfferSolverHint(); }

bool Pointers::ShouldOfferSolverHint() const
{
    const BoardWatch* w = watch.Get();
    if (!w || OnPath() || ForcedMovesRemaining()) return false;
    if (gameMenu && gameMenu->IsHintTutorialActive()) return false;
    // While a move plays, the counter is already one ahead of the depth the watch was given, so a
    // verdict counts only when both agree.
    if (w->Depth() != movesPerformed) return false;
    const BoardVerdict verdict = w->CurrentVerdict();
    return verdict == BoardVerdict::DEAD_END || (verdict == BoardVerdict::FINISHABLE && !w->CurrentMoves().empty());
}

bool Pointers::AtDeadEnd() const
{
    const BoardWatch* w = watch.Get();
    return w && !OnPath() && w->Depth() == movesPerformed && w->CurrentVerdict() == BoardVerdict::DEAD_END;
}

// Compares for equality, so the offer comes exactly where guidance runs out, and not at the end of
// the solution, where no move is left to show.
bool Pointers::ShouldOfferSolutionHint() const
{
    return solution && firstRogueMoveIndex < 0 && movesPerformed < solution->GetMoveCount() &&
           movesPerformed == std::max(tutorialPointerCount, lastHintPointerNumber);
}

bool Pointers::ForcedMovesRemaining() const
{
    return movesPerformed < std::max(tutorialPointerCount, lastHintPointerNumber) || PlanDue();
}

bool Pointers::SlotMatchesCurrentMove(const Slots::Slot& slot) const
{
    const Solutions::SolutionMove& move = GetCurrentMove();
    return slot.x == move.x && slot.z == move.z;
}

bool Pointers::ApprovesMove(const Slots::Slot& fromSlot, const Direction& direction) const
{
    if (!ForcedMovesRemaining()) return true;
    return SlotMatchesCurrentMove(fromSlot) && GetCurrentMove().direction->Is(direction);
}

// The reference points into plan or solution, so it must not be kept across AddHint, Undo or a new
// level.
const Solutions::SolutionMove& Pointers::GetCurrentMove() const
{
    if (!OnPath() && PlanDue()) return plan[std::size_t(movesPerformed - planBase)];
    if (!solution || movesPerformed < 0 || movesPerformed >= solution->GetMoveCount())
        Engine::Fail("No solution move at index: ", movesPerformed);
    return solution->moves[std::size_t(movesPerformed)];
}

// A move beyond the solution's end, or without any solution, counts as rogue; this also keeps
// GetCurrentMove from failing.
bool Pointers::IsRogueMove(const Moves::Core::Move& move) const
{
    if (!solution || movesPerformed >= solution->GetMoveCount()) return true;
    return !move.MatchesSolutionMove(GetCurrentMove());
}

// Expects n to be the count before the move. With lastHintPointerNumber 4 and n 3, the move under
// way is the last hinted one; if it ends on the cell where solution move 4 starts, the caller
// stretches the hints to 5.
bool Pointers::IsLastHintMoveFollowedBySameCharacterMove(const Moves::Core::Move& move, int n) const
{
    if (!solution || n >= solution->GetMoveCount() - 1) return false;
    if (!currentPointer || currentPointer.Get() != hintPointer.Get()) return false;
    if (lastHintPointerNumber != n + 1) return false;
    const Slots::Slot& destination = move.GetMainDestinationSlot();
    const Solutions::SolutionMove& next = solution->moves[std::size_t(n + 1)];
    return destination.x == next.x && destination.z == next.z;
}

// Everything here up to the increment reads movesPerformed as the index of the move now starting.
// The watch is told first, so that OnPath still describes the board the move leaves. An uncounted
// move only removes the pointer, which ControlReturned brings back.
void Pointers::MoveStarting(const Moves::Core::Move& move)
{
    if (Pointer* pointer = currentPointer.Get()) pointer->StartRemoving();
    if (!move.CountsAsMove()) return;
    if (auto* w = watch.Get()) w->MoveStarting(movesPerformed, gameMenu ? gameMenu->GetMovesLeft() : 0, OnPath());
    if (firstRogueMoveIndex < 0 && IsRogueMove(move)) firstRogueMoveIndex = movesPerformed;
    if (IsLastHintMoveFollowedBySameCharacterMove(move, movesPerformed)) lastHintPointerNumber += 1;
    // The same stretching for a way on from the board: the next move by the creature that has just moved.
    if (PlanDue() && planEnd == movesPerformed + 1 && currentPointer && currentPointer.Get() == hintPointer.Get()) {
        // With planBase 5 and planEnd 7, starting move 6 gives next 2; if plan[2] starts where
        // this move ends, planEnd becomes 8.
        const std::size_t next = std::size_t(movesPerformed + 1 - planBase);
        const Slots::Slot& destination = move.GetMainDestinationSlot();
        if (next < plan.size() && destination.x == plan[next].x && destination.z == plan[next].z) planEnd += 1;
    }
    movesPerformed += 1;
    RefreshHintPanel();
}

void Pointers::ControlReturned()
{
    ShowPointerIfApplicable();
    if (auto* w = watch.Get()) w->ControlReturned(movesPerformed, gameMenu ? gameMenu->GetMovesLeft() : 0, OnPath());
    WatchChanged();
}

// Refreshes the panel only when the offer flips, so repeated news from the watch with the same
// outcome costs no redraw.
void Pointers::WatchChanged()
{
    if (ShouldOfferHint() != lastOffer) RefreshHintPanel();
}

void Pointers::AddHint()
{
    // ShouldOfferSolverHint has already ensured a watch, and outside a dead end also a non-empty
    // way on. The plan is a copy, so it stays whole as play moves to other boards. Up to two moves
    // are guided: taken at count 5, planEnd is 7, or 6 if only one move is left.
    if (ShouldOfferSolverHint() && !AtDeadEnd()) {
        plan = watch->CurrentMoves();
        planBase = movesPerformed;
        planEnd = movesPerformed + std::min<std::int32_t>(2, std::int32_t(plan.size()));
        hintSource = "solver";
        ShowPointerIfApplicable();
        return;
    }
    hintSource = "solution";
    lastHintPointerNumber = std::min(movesPerformed + 2, SolutionMoveCount());
    ShowPointerIfApplicable();
}

void Pointers::Undo()
{
    if (Pointer* pointer = currentPointer.Get()) pointer->RemoveInstantly();
    movesPerformed -= 1;
    // A rogue move made at count 4 left the counter at 5; undoing it gives 4 again and puts play
    // back on the path. This must come before the OnPath calls below.
    if (movesPerformed == firstRogueMoveIndex) firstRogueMoveIndex = -1;
    // An undo inside the plan keeps it: with base 5 and end 7, going from 7 back to 6 makes
    // plan[1] due again.
    if (planBase >= 0 && (movesPerformed < planBase || OnPath())) {
        plan.clear();
        planBase = planEnd = -1;
    }
    if (auto* w = watch.Get()) w->Undone(movesPerformed, OnPath());
    ShowPointerIfApplicable();
    RefreshHintPanel();
}

void Pointers::ActivateTutorialPointer()
{
    if (Pointer* pointer = tutorialPointer.Get()) pointer->GetSceneObject().SetActive(true);
}

void Pointers::RefreshHintPanel()
{
    lastOffer = ShouldOfferHint();
    if (UI::Game::GameMenu* menu = gameMenu.Get()) menu->RefreshHintPanel(lastOffer, movesPerformed);
}

} // namespace Game::Guidance
