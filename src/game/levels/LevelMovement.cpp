/*
 * Carries a swipe from request to outcome. AttemptMove checks it and PerformMove creates the one
 * current move, which Update then advances each frame until its result is on the board and the
 * level's phase can be read from the cells. An ongoing level hands control back to the input
 * manager, while the other phases open a result screen or end the player's own level. A move whose
 * goal is reached early in an ongoing level passes to the lingering list, so the next swipe need
 * not wait for its animation. The handlers read the current move, so it is released only after
 * they have run.
 */
#include "game/levels/LevelMovement.h"
#include "game/levels/LevelStarter.h"

#include "engine/Error.h"
#include "engine/Scene.h"
#include "framework/data/Direction.h"
#include "framework/ui/Menus.h"
#include "game/assets/SharedAssets.h"
#include "game/audio/GameFx.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/guidance/Pointers.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/InputManager.h"
#include "game/moves/core/Leg.h"
#include "game/moves/core/Move.h"
#include "game/persistence/Progress.h"
#include "game/slots/Slot.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/results/DeathMenu.h"
#include "game/ui/results/LevelCompletedMenu.h"
#include "game/ui/results/OutOfMovesMenu.h"
#include "game/ui/results/PackCompletedMenu.h"
#include "game/ui/results/PackUnlockedMenu.h"
#include "game/undos/UndoCommands.h"
#include "game/undos/UndoManager.h"

namespace Game::Levels {

using Moves::Core::LegType;

// Defined here because the header only forward-declares Move, and destroying the unique_ptr
// members needs the complete type.
LevelMovement::LevelMovement() = default;
LevelMovement::~LevelMovement() = default;

void LevelMovement::Awake()
{
    lingeringMoves.clear();
    pointers = GetComponent<Guidance::Pointers>();
    // The game menu is looked up only here, so menus has to be set before Awake, or Menu() fails
    // on its first use.
    if (auto* owner = menus.Get()) gameMenu = &owner->Get<UI::Game::GameMenu>();
}

UI::Game::GameMenu& LevelMovement::Menu() const
{
    UI::Game::GameMenu* menu = gameMenu.Get();
    if (!menu) Engine::Fail("LevelMovement has no game menu: ", GetSceneObject().Name());
    return *menu;
}

Moves::Core::Move* LevelMovement::AttemptMove(Slots::Slot& fromSlot, Slots::Slot& toSlot)
{
    // At most one current move, ever: a second one would take its place before its result reached the board.
    if (currentMove) return nullptr;
    // The neighbour check has to come before the direction is asked for, which is only meaningful
    // between adjacent cells.
    if (!IsValidMove(fromSlot, toSlot)) return nullptr;
    const Direction& direction = fromSlot.GetDirectionToNeighbor(toSlot);
    if (auto* p = pointers.Get(); p && !p->ApprovesMove(fromSlot, direction)) return nullptr;
    return PerformMove(fromSlot, direction);
}

bool LevelMovement::IsValidMove(const Slots::Slot& fromSlot, const Slots::Slot& toSlot) const
{
    return Menu().AnyMovesLeft() && fromSlot.HasCharacter() && fromSlot.IsNeighbor(toSlot);
}

// Makes no checks of its own beyond the creature's movement component: it replaces whatever move
// is current, so callers go through AttemptMove's tests first.
Moves::Core::Move* LevelMovement::PerformMove(Slots::Slot& fromSlot, const Direction& direction)
{
    Characters::Character* character = fromSlot.GetCharacter();
    auto* movement = character ? character->GetComponent<Characters::CharacterMovement>() : nullptr;
    if (!movement) Engine::Fail("Character has no movement at cell: ", fromSlot.x, ",", fromSlot.z);
    currentMove = movement->CreateMove(fromSlot, direction);
    if (auto* p = pointers.Get()) p->MoveStarting(*currentMove);
    // The counter drops when the move starts, not when it ends, so during the last allowed move
    // AnyMovesLeft is already false. A move that does not count costs nothing and leaves no undo
    // entry.
    if (currentMove->CountsAsMove()) {
        Menu().DecrementMovesLeft();
        SaveMoveToUndoStack(*currentMove);
    }
    return currentMove.get();
}

void LevelMovement::SaveMoveToUndoStack(const Move& move)
{
    if (Menu().IsHintTutorialActive()) return;
    if (auto* undo = GetComponent<Undos::UndoManager>()) undo->Push(Undos::CreateUndoCommand(move));
}

void LevelMovement::Update(float deltaTime)
{
    // Lingering moves go first, so a move that joins the list later in this frame is not advanced
    // twice by the same deltaTime.
    UpdateLingeringMoves(deltaTime);
    UpdateCurrentMove(deltaTime);
}

void LevelMovement::UpdateLingeringMoves(float deltaTime)
{
    // Runs backwards so that an erase shifts only moves already visited: with three moves, erasing
    // index 1 brings old index 2 down to 1, and the loop goes on to 0.
    for (std::size_t i = lingeringMoves.size(); i-- > 0;)
        if (lingeringMoves[i]->Apply(deltaTime)) lingeringMoves.erase(lingeringMoves.begin() + std::ptrdiff_t(i));
}

void LevelMovement::UpdateCurrentMove(float deltaTime)
{
    if (!currentMove) return;
    const bool done = currentMove->Apply(deltaTime);
    // Goal legs are marked on their sequences here, before the goal check below looks at the move.
    ConsumeStartedLegs();
    if (currentMove && currentMove->JustReachedGoalAndFinishedOtherSequences()) HandleGoalReachedAndOtherSequencesFinished();
    // The goal handler may have passed the move to the lingering list, so the pointer is tested
    // again; otherwise a move ending in that same frame would be handled twice.
    if (done && currentMove) HandleMoveDone();
}

void LevelMovement::ConsumeStartedLegs()
{
    Audio::GameFx* sounds = fx.Get();
    for (const auto& sequence : currentMove->GetSequences()) {
        for (const Moves::Core::Leg* leg : sequence->GetStartedLegs()) {
            if (sounds) sounds->PlaySequenceLegAudio(*sequence, *leg);
            if (leg->Type() == LegType::GOAL_REACHED) sequence->SetGoalReached();
        }
        // Cleared once consumed, so a leg's sound is not played again on the next frame.
        sequence->ClearStartedLegs();
    }
}

void LevelMovement::HandleGoalReachedAndOtherSequencesFinished()
{
    // The phase is read from the cells, so the move's result has to be on the board first.
    currentMove->EnsureLevelStateUpdated();
    const LevelPhase phase = GetCurrentLevelPhase();
    if (phase == LevelPhase::LEVEL_COMPLETED) {
        // The player's own level is not one of the packs: progress and the analytics never hear of it.
        const auto* starter = GetComponent<LevelStarter>();
        const bool own = starter && starter->PlaysOwnLevel();
        if (onLevelCompleting && currentLevel && !own) onLevelCompleting(*currentLevel);
        // Progress is recorded as soon as the last goal is reached; the result screen waits for
        // HandleMoveDone, when the move has played out.
        if (auto* p = progress.Get(); p && currentLevel && !own) p->LevelCompleted(currentLevel->id);
        if (a && !a->levelCompletedParticles.IsEmpty()) {
            Engine::SceneObject* effect = GetScene().Instantiate(a->levelCompletedParticles, &GetSceneObject());
            if (auto* camera = theCamera.Get()) effect->GetTransform().SetPosition(camera->GetTransform().Position());
            effect->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        // Death and running out of moves get no branch here: the move stays current and
        // HandleMoveDone deals with them at its end.
        if (auto* sounds = fx.Get(); sounds && sounds->fireworks) sounds->Play(sounds->fireworks);
    } else if (phase == LevelPhase::ONGOING) {
        // Has to precede the hand-over below, because it asks currentMove whether the move counts.
        EnableRestartAndReturnControl();
        lingeringMoves.push_back(std::move(currentMove));
        currentMove.reset();
    }
}

void LevelMovement::HandleMoveDone()
{
    currentMove->EnsureLevelStateUpdated();
    const LevelPhase phase = GetCurrentLevelPhase();
    if (phase != LevelPhase::ONGOING) HandleLevelTerminated(phase);
    else EnableRestartAndReturnControl();
    currentMove.reset();
}

LevelPhase LevelMovement::GetCurrentLevelPhase() const
{
    // The order sets the priority: a last move that clears the last goal leaves no moves, yet
    // gives LEVEL_COMPLETED, not OUT_OF_MOVES. A fatal fall likewise outranks an empty counter.
    if (IsLevelCompleted()) return LevelPhase::LEVEL_COMPLETED;
    if ((currentMove && currentMove->IncludesAnyFatalFalls()) || !AnyCharactersLeft()) return LevelPhase::DEATH;
    if (!Menu().AnyMovesLeft()) return LevelPhase::OUT_OF_MOVES;
    return LevelPhase::ONGOING;
}

bool LevelMovement::IsLevelCompleted() const
{
    // Solved means that no cell still has its goal set, so one remaining goal is enough to return
    // false.
    if (Engine::SceneObject* parent = slotsParent.Get())
        for (Engine::SceneObject* child : parent->Children())
            if (auto* slot = child->GetComponent<Slots::Slot>(); slot && slot->goal) return false;
    return true;
}

bool LevelMovement::AnyCharactersLeft() const
{
    if (Engine::SceneObject* parent = slotsParent.Get())
        for (Engine::SceneObject* child : parent->Children())
            if (auto* slot = child->GetComponent<Slots::Slot>(); slot && slot->HasCharacter()) return true;
    return false;
}

void LevelMovement::EnableRestartAndReturnControl()
{
    auto* p = pointers.Get();
    if (currentMove && currentMove->CountsAsMove()) Menu().ControlReturningAfterMove(p && p->ShouldOfferHint());
    if (p) p->ControlReturned();
    if (auto* input = GetComponent<InputManager>()) input->ReturnControl();
}

void LevelMovement::HandleLevelTerminated(LevelPhase phase)
{
    switch (phase) {
    case LevelPhase::OUT_OF_MOVES: HandleOutOfMoves(); break;
    case LevelPhase::DEATH: HandleFatalFall(); break;
    case LevelPhase::LEVEL_COMPLETED: HandleLevelCompleted(); break;
    case LevelPhase::ONGOING: break;
    }
}

void LevelMovement::HandleLevelCompleted()
{
    if (auto* sounds = fx.Get(); sounds && sounds->levelCompleted) sounds->Play(sounds->levelCompleted);
    if (auto* input = GetComponent<InputManager>()) input->LevelCompleted();
    // The player's own level ends here, before any pack screen is considered.
    if (auto* starter = GetComponent<LevelStarter>(); starter && starter->PlaysOwnLevel()) {
        starter->OwnLevelSolved();
        return;
    }
    auto* owner = menus.Get();
    if (!owner) return;
    auto* p = progress.Get();
    Quillon::UI::Core::Menu* screen = &owner->Get<UI::Results::LevelCompletedMenu>();
    // Finishing a pack takes precedence over a newly unlocked one; the plain completed screen is
    // what remains.
    if (p && currentLevel && p->IsLastLevelInPack(currentLevel->id)) screen = &owner->Get<UI::Results::PackCompletedMenu>();
    else if (owner->Get<UI::Results::PackUnlockedMenu>().ShouldBeDisplayed()) screen = &owner->Get<UI::Results::PackUnlockedMenu>();
    // The hint tutorial's last hint may well be the one that solves its level: the tutorial's end comes first.
    auto* menu = gameMenu.Get();
    if (menu && menu->HintTutorialLevelCompleted(*screen)) return;
    owner->Transition(*screen);
}

void LevelMovement::HandleFatalFall()
{
    if (currentMove) currentMove->HandleFatalFall();
    if (auto* owner = menus.Get()) owner->Transition<UI::Results::DeathMenu>();
}

void LevelMovement::HandleOutOfMoves()
{
    if (auto* sounds = fx.Get(); sounds && sounds->outOfMoves) sounds->Play(sounds->outOfMoves);
    if (auto* owner = menus.Get()) owner->Transition<UI::Results::OutOfMovesMenu>();
}

void LevelMovement::FinishLingeringMoves()
{
    // A lingering move's result is on the board already; only its last animation (a creature sinking into its
    // goal) still plays. Played out at once, it leaves the creature where the board says it is, instead of frozen
    // half-way on the tile.
    constexpr float ENOUGH = 3600.0f;
    // Apply may need several calls to report the end, and the cap keeps the loop finite if it
    // never does.
    constexpr int MAX_STEPS = 64;
    for (auto& move : lingeringMoves)
        for (int step = 0; step < MAX_STEPS && !move->Apply(ENOUGH); ++step) {
        }
    lingeringMoves.clear();
}

void LevelMovement::CancelAnyOngoingMovement()
{
    currentMove.reset();
    FinishLingeringMoves();
}

} // namespace Game::Levels
