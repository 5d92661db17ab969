/*
 * Ties the in-level screen to the state of the board. Update looks for a dead end each frame and
 * keeps the notice and the panel's undo button in step with it, while clicks are turned into
 * undos, hints, a restart or a way out. A move in play holds back undoing, the idle state and the
 * dead-end notice. A reference that is not set skips its own step, except for the moves counter,
 * which is reported through Engine::Fail.
 */
#include "game/ui/game/GameMenu.h"
#include "framework/assets/LocalizedTextLibrary.h"
#include "framework/assets/LocalizedTemplateText.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "framework/assets/LocalizedTemplateText.h"
#include "framework/ui/Menus.h"
#include "game/audio/GameFx.h"
#include "game/guidance/BoardWatch.h"
#include "game/guidance/Pointers.h"
#include "game/levels/InputManager.h"
#include "game/levels/Level.h"
#include "game/levels/LevelMovement.h"
#include "game/levels/LevelStarter.h"
#include "game/levels/MovesLeft.h"
#include "game/persistence/Progress.h"
#include "game/ui/hints/HintChoices.h"
#include "game/ui/hints/HintPanel.h"
#include "game/ui/hints/HintTutorial.h"
#include "game/undos/UndoManager.h"

namespace Game::UI::Game {

::Game::Levels::MovesLeft& GameMenu::Counter() const
{
    ::Game::Levels::MovesLeft* counter = movesLeft.Get();
    if (!counter) Engine::Fail("GameMenu has no moves counter: ", GetSceneObject().Name());
    return *counter;
}

bool GameMenu::MovePlaying() const
{
    const auto* input = inputManager.Get();
    const auto* driver = input ? input->GetLevelMovement() : nullptr;
    return driver && driver->CurrentMove();
}

void GameMenu::TransitionInDone()
{
    // A move started while the screen slid in keeps the board blocked until it has played; the menus switch every
    // button on right after this hook, so they are switched off again on the next frame.
    if (MovePlaying()) {
        buttonsHeldOff = true;
        return;
    }
    // BackButtonPressed acts in the idle state only, so the back button works on the board from
    // here on.
    if (auto* input = inputManager.Get()) input->SetIdle();
}

void GameMenu::Update(float)
{
    // This comes before the early return because the dead end has to be followed on every frame,
    // held-off buttons or not.
    RefreshDeadEndWarning();
    if (!buttonsHeldOff) return;
    // Cleared before the check, so the buttons are switched off at most once per slide-in; a move
    // that has ended by now leaves them on.
    buttonsHeldOff = false;
    if (MovePlaying()) SetAllButtonsEnabled(false);
}

void GameMenu::RefreshDeadEndWarning()
{
    const auto* p = pointers.Get();
    // During a move or the hint tutorial the board counts as no dead end, so the notice and the
    // panel's undo button both wait until it has settled.
    const bool atDeadEnd = p && p->AtDeadEnd() && !MovePlaying() && !IsHintTutorialActive();
    deadEndWarningEnabled = deadEndWarningWanted && deadEndWarningWanted(levelPack);
    // The player's wish gates the notice alone; the undo button below follows atDeadEnd, so it
    // works with the notice turned off.
    const bool show = deadEndWarningEnabled && atDeadEnd;
    // Acting on a change only gives one report per appearance, not one per frame. A move hides the
    // notice while it plays, so a board still dead afterwards shows and reports it again.
    if (show != deadEndWarningShowing) {
        deadEndWarningShowing = show;
        if (auto* notice = deadEndWarning.Get()) notice->SetScaleVisibility(show);
        if (show) Report("dead_end_warning");
    }
    if (auto* panel = hintPanel.Get()) {
        const auto* w = watch.Get();
        // A negative depth means there is no good board to go back to, and the button stays off.
        panel->SetUndoToGoodMoveReady(atDeadEnd && w && w->LastGoodDepth() >= 0);
    }
}

void GameMenu::Report(const std::string& event) const
{
    if (onGuidanceEvent) onGuidanceEvent(event);
}

void GameMenu::BackButtonPressed()
{
    auto* input = inputManager.Get();
    // Without an input manager the state is unknown, and back is ignored just as it is during a
    // swipe or a move.
    if (!input || input->GetState() != ::Game::Levels::InputManager::State::IDLE) return;
    if (auto* tutorial = hintTutorial.Get(); tutorial && tutorial->InForeground()) return;
    // Open hint choices are the nearest thing to back out of.
    if (auto* panel = hintPanel.Get(); panel && panel->hintChoices && panel->hintChoices->IsVisible()) {
        // HintClicked toggles, so on visible choices it folds them away.
        panel->HintClicked();
        return;
    }
    Menu::BackButtonPressed();
}

void GameMenu::LevelStarted(const ::Game::Levels::Level& level)
{
    if (auto* panel = hintPanel.Get()) panel->LevelStarted(level);
    if (auto* text = currentLevelText.Get()) text->Populate({level.id.packNo, level.id.levelNo});
    if (auto* tutorial = hintTutorial.Get()) tutorial->LevelStarted(level);
    // Restart stays off until ControlReturningAfterMove switches it on, once a move has been
    // played.
    SetRestartEnabled(false);
    levelPack = level.id.packNo;
    // Forgetting the old notice makes a dead end in the new level count as a change, even if the
    // last level ended with the notice showing.
    deadEndWarningShowing = false;
    if (auto* notice = deadEndWarning.Get()) notice->ScaleToZero();
}

void GameMenu::ShowOwnLevelTitle(bool own, const std::string& titleKey)
{
    auto* text = currentLevelText.Get();
    if (!text) return;
    // The pack's template is remembered on the first call, before anything replaces it, so it can
    // be put back after own levels.
    if (!packTitle_) packTitle_ = text->localizedTemplate;
    const auto wanted = own ? Quillon::Assets::LocalizedTextLibrary::Shared().Get(titleKey) : packTitle_;
    if (text->localizedTemplate == wanted) return;
    text->localizedTemplate = wanted;
    // The pack's title keeps the numbers LevelStarted gave it.
    text->Populate(text->Args() ? *text->Args() : std::vector<Quillon::Assets::TextArgument>{});
}

void GameMenu::SetRestartEnabled(bool enabled)
{
    if (auto* button = restartButton.Get()) button->SetEnabled(enabled);
}

void GameMenu::SetUndoEnabled(bool enabled)
{
    for (const auto& ref : undoButtons)
        if (auto* button = ref.Get()) button->SetEnabled(enabled);
}

int GameMenu::GetMovesLeft() const { return Counter().GetMovesLeft(); }
bool GameMenu::AnyMovesLeft() const { return Counter().AnyMovesLeft(); }
void GameMenu::SetMovesLeft(int levelMoves) { Counter().SetValue(levelMoves); }
void GameMenu::IncrementMovesLeft() { Counter().Increment(); }
void GameMenu::DecrementMovesLeft() { Counter().Decrement(); }

void GameMenu::ControlReturningAfterMove(bool shouldOfferHint)
{
    SetRestartEnabled(true);
    if (auto* tutorial = hintTutorial.Get()) tutorial->ControlReturningAfterMove(shouldOfferHint);
}

void GameMenu::RefreshHintPanel(bool shouldOfferHint, int movesPerformed)
{
    if (auto* panel = hintPanel.Get()) panel->Refresh(shouldOfferHint, movesPerformed);
}

bool GameMenu::IsHintTutorialActive() const
{
    auto* tutorial = hintTutorial.Get();
    return tutorial && tutorial->IsActive();
}

bool GameMenu::HintTutorialLevelCompleted(Quillon::UI::Core::Menu& resultScreen)
{
    auto* tutorial = hintTutorial.Get();
    return tutorial && tutorial->LevelCompleted(resultScreen);
}

void GameMenu::PerformUndo()
{
    // Undo stops all movement, and a move cut off mid-way would never hand control back.
    if (MovePlaying()) return;
    if (auto* owner = menus.Get()) owner->Transition(*this);
    if (auto* undo = undoManager.Get()) undo->Undo();
}

void GameMenu::HintClicked()
{
    auto* tutorial = hintTutorial.Get();
    // A click leads three ways: to the dead-end box, to the fold-out choices, or, while the
    // tutorial is active, straight to a hint.
    if (!tutorial || !tutorial->IsActive()) {
        // Where the level cannot be finished there is nothing to sell: the panel says so and offers the undo.
        if (auto* p = pointers.Get(); p && p->AtDeadEnd()) {
            if (auto* panel = hintPanel.Get()) panel->DeadEndHintClicked();
            return;
        }
        if (auto* panel = hintPanel.Get()) panel->HintClicked();
        return;
    }
    tutorial->HintClicked();
    if (auto* p = pointers.Get()) p->AddHint();
    // The tutorial's hint uses no charge, and this call only hides the button: unlike HintAdded it
    // does not mark a hint as taken for the attempt.
    if (auto* panel = hintPanel.Get()) panel->TutorialHintAdded();
    if (auto* sounds = fx.Get(); sounds && sounds->hint) sounds->Play(sounds->hint);
}

void GameMenu::VideoHintClicked()
{
    auto* saved = progress.Get();
    // Missing progress is treated like an empty store of charges.
    if (!saved || saved->videoHints.Remaining() <= 0) {
        // No charge left: the countdown to the refill pulses, and nothing is given or used.
        if (auto* panel = hintPanel.Get()) panel->HighlightVideoHintTimer();
        return;
    }
    VideoHintTriggered();
}

// Does not look at the remaining charges itself; VideoHintClicked checks them before it calls.
void GameMenu::VideoHintTriggered()
{
    // One charge used and saved; the last one records when the charges ran out.
    if (auto* saved = progress.Get()) saved->Consume(saved->videoHints);
    GiveHint();
    if (auto* sounds = fx.Get(); sounds && sounds->hint) sounds->Play(sounds->hint);
    if (videoHintGiven) videoHintGiven();
}

void GameMenu::CoinHintTriggered() { GiveHint(); }

// Shared by the coin and the video hint; whatever the hint costs is settled before this runs.
void GameMenu::GiveHint()
{
    if (auto* p = pointers.Get()) {
        // Asked before AddHint, because the added hint may change the pointers' answer.
        const bool fromSolver = p->ShouldOfferSolverHint();
        p->AddHint();
        if (fromSolver) Report("solver_hint");
    }
    if (auto* panel = hintPanel.Get()) panel->HintAdded();
}

void GameMenu::UndoToGoodMoveClicked()
{
    // Undoing stops a move here just as in PerformUndo, so a click during one is dropped.
    if (MovePlaying()) return;
    auto* w = watch.Get();
    auto* p = pointers.Get();
    if (!w || !p || !p->AtDeadEnd()) return;
    const int good = w->LastGoodDepth();
    if (good < 0) return;
    if (auto* owner = menus.Get()) owner->Transition(*this);
    auto* undo = undoManager.Get();
    // With the board at depth 7 and the last good one at depth 4, three undos run; the loop ends
    // sooner if nothing is left to undo.
    for (int steps = w->Depth() - good; undo && steps > 0 && !undo->IsEmpty(); --steps) undo->Undo();
    Report("undo_to_good_move");
}

// The notice's undo goes back to the last good board when one is known, and otherwise takes back a
// single step.
void GameMenu::DeadEndUndoClicked()
{
    const auto* w = watch.Get();
    if (w && w->LastGoodDepth() >= 0) UndoToGoodMoveClicked();
    else PerformUndo();
}

void GameMenu::MainMenuClicked()
{
    if (mainMenuTransition) mainMenuTransition();
}

void GameMenu::RestartClicked()
{
    if (auto* starter = levelStarter.Get()) starter->Restart();
}

} // namespace Game::UI::Game
