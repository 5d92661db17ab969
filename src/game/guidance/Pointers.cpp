/*
 * Follows the stored solution with one index, movesPerformed, and picks the pointer by comparing
 * it with tutorialPointerCount and lastHintPointerNumber. MoveStarting removes the shown pointer
 * and advances the index for counted moves, ControlReturned then shows the pointer for the next
 * move, and Undo steps back. The first counted move that differs from the solution leaves its
 * index in firstRogueMoveIndex, which keeps pointers and hint offers off until Undo returns to
 * that index.
 */
#include "game/guidance/Pointers.h"

#include "engine/Error.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "framework/data/Direction.h"
#include "game/assets/SharedAssets.h"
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
    // Stays inactive until ActivateTutorialPointer switches it on.
    if (tutorial && gameStartingUp) object->SetActive(false);
    Pointer* pointer = object->GetComponent<Pointer>();
    if (!pointer) {
        // A template made without its own Pointer gets one with the default glide.
        pointer = object->AddComponent<Pointer>();
    }
    return pointer;
}

void Pointers::InitializeForLevel(const Levels::Level& level, bool newLevel, bool gameStartingUp, bool hintTutorial)
{
    tutorialPointer = CreatePointer("Tutorial Pointer", gameStartingUp, true);
    hintPointer = CreatePointer("Hint Pointer", gameStartingUp, false);
    currentPointer.Reset();
    solution = Solutions::SolutionFactory::Create(level.blueprint.metadata.solutionString);
    tutorialPointerCount = solution ? level.blueprint.metadata.pointerCount : 0;
    // A plain restart keeps the old number, so hints already given are shown again.
    if (newLevel || hintTutorial) lastHintPointerNumber = tutorialPointerCount;
    movesPerformed = 0;
    firstRogueMoveIndex = -1;
    ShowPointerIfApplicable();
    RefreshHintPanel();
}

void Pointers::ShowPointerIfApplicable()
{
    Pointer* choice = nullptr;
    if (solution && firstRogueMoveIndex < 0) {
        // Both numbers are exclusive ends: with 2 and 4, moves 0 and 1 get the tutorial pointer,
        // moves 2 and 3 the hint pointer.
        if (movesPerformed < tutorialPointerCount) choice = tutorialPointer.Get();
        else if (movesPerformed < lastHintPointerNumber) choice = hintPointer.Get();
    }
    currentPointer = choice;
    if (choice) choice->DisplayNextMove(GetCurrentMove());
}

bool Pointers::ShouldOfferHint() const
{
    // True only exactly where guidance ends: with 2 and 4 a hint is offered at move 4, but no
    // longer at 5.
    return solution && firstRogueMoveIndex < 0 && movesPerformed < solution->GetMoveCount() &&
           movesPerformed == std::max(tutorialPointerCount, lastHintPointerNumber);
}

bool Pointers::ForcedMovesRemaining() const
{
    return movesPerformed < std::max(tutorialPointerCount, lastHintPointerNumber);
}

bool Pointers::SlotMatchesCurrentMove(const Slots::Slot& slot) const
{
    const Solutions::SolutionMove& move = GetCurrentMove();
    return slot.x == move.x && slot.z == move.z;
}

bool Pointers::ApprovesMove(const Slots::Slot& fromSlot, const Direction& direction) const
{
    // Must come first, because GetCurrentMove fails once the solution is used up.
    if (!ForcedMovesRemaining()) return true;
    return SlotMatchesCurrentMove(fromSlot) && GetCurrentMove().direction->Is(direction);
}

const Solutions::SolutionMove& Pointers::GetCurrentMove() const
{
    if (!solution || movesPerformed < 0 || movesPerformed >= solution->GetMoveCount())
        Engine::Fail("No solution move at index: ", movesPerformed);
    return solution->moves[std::size_t(movesPerformed)];
}

bool Pointers::IsRogueMove(const Moves::Core::Move& move) const
{
    // Without a solution, or past its end, a move counts as rogue.
    if (!solution || movesPerformed >= solution->GetMoveCount()) return true;
    return !move.MatchesSolutionMove(GetCurrentMove());
}

bool Pointers::IsLastHintMoveFollowedBySameCharacterMove(const Moves::Core::Move& move, int n) const
{
    if (!solution || n >= solution->GetMoveCount() - 1) return false;
    if (!currentPointer || currentPointer.Get() != hintPointer.Get()) return false;
    // The number is an exclusive end, so move 3 is the last hinted one when it is 4.
    if (lastHintPointerNumber != n + 1) return false;
    const Slots::Slot& destination = move.GetMainDestinationSlot();
    const Solutions::SolutionMove& next = solution->moves[std::size_t(n + 1)];
    return destination.x == next.x && destination.z == next.z;
}

void Pointers::MoveStarting(const Moves::Core::Move& move)
{
    // Runs before the early return, so uncounted moves remove the pointer too. currentPointer
    // stays set, as the hint extension below compares it with hintPointer.
    if (Pointer* pointer = currentPointer.Get()) pointer->StartRemoving();
    if (!move.CountsAsMove()) return;
    if (firstRogueMoveIndex < 0 && IsRogueMove(move)) firstRogueMoveIndex = movesPerformed;
    // Needs the index before it advances. If move 3 ends the hints at 4 and move 4 starts where it
    // landed, the end becomes 5.
    if (IsLastHintMoveFollowedBySameCharacterMove(move, movesPerformed)) lastHintPointerNumber += 1;
    movesPerformed += 1;
    RefreshHintPanel();
}

void Pointers::AddHint()
{
    // Covers the current move and the next, cut off at the solution's end: after 3 of 8 moves it
    // gives 5, after 7 it gives 8.
    lastHintPointerNumber = std::min(movesPerformed + 2, SolutionMoveCount());
    ShowPointerIfApplicable();
}

void Pointers::Undo()
{
    if (Pointer* pointer = currentPointer.Get()) pointer->RemoveInstantly();
    movesPerformed -= 1;
    // The index is lowered first, so equality means the rogue move itself was undone: rogue at 3
    // left the index at 4, and it is now 3 again.
    if (movesPerformed == firstRogueMoveIndex) firstRogueMoveIndex = -1;
    ShowPointerIfApplicable();
    RefreshHintPanel();
}

void Pointers::ActivateTutorialPointer()
{
    if (Pointer* pointer = tutorialPointer.Get()) pointer->GetSceneObject().SetActive(true);
}

void Pointers::RefreshHintPanel()
{
    if (UI::Game::GameMenu* menu = gameMenu.Get()) menu->RefreshHintPanel(ShouldOfferHint(), movesPerformed);
}

} // namespace Game::Guidance
