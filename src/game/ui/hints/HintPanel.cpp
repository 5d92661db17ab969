/*
 * Runs what surrounds the hint button: the fold-out choices, the dead-end box and the attention
 * arrow. LevelStarted reads the level's solution and clears the mark of a taken hint; Refresh then
 * closes what is open and weighs both, with the restart count, to decide on the arrow.
 */
#include "game/ui/hints/HintPanel.h"

#include "engine/Scene.h"
#include "framework/animation/LoopableAnimation.h"
#include "framework/animation/RemoveAnimation.h"
#include "framework/ui/DisableableButton.h"
#include "framework/ui/TransitionButton.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/Level.h"
#include "game/solutions/SolutionFactory.h"
#include "game/ui/hints/HintChoices.h"
#include "game/ui/hints/HintTutorial.h"
#include "framework/items/RegenerationTimer.h"

namespace Game::UI::Hints {

void HintPanel::LevelStarted(const Levels::Level& level)
{
    solution = Solutions::SolutionFactory::Create(level.blueprint.metadata.solutionString);
    hintTakenThisAttempt = false;
}

void HintPanel::SetHintButtonVisible(bool visible)
{
    hintButtonWanted = visible;
    if (auto* button = hintButton.Get()) button->SetVisibleAnimating(visible);
}

void HintPanel::Refresh(bool shouldOfferHint, int movesPerformed)
{
    SetHintButtonVisible(shouldOfferHint);
    if (auto* choices = hintChoices.Get()) choices->Hide();
    SetDeadEndShowing(false);
    ShowOrHideArrow(shouldOfferHint, movesPerformed);
}

void HintPanel::HintClicked()
{
    if (auto* choices = hintChoices.Get()) choices->ToggleAnimating();
    RemoveAnyAttentionArrow();
}

void HintPanel::HintAdded()
{
    SetHintButtonVisible(false);
    if (auto* choices = hintChoices.Get()) choices->Hide();
    SetDeadEndShowing(false);
    // From now on the arrow may show at any restart count, as ShowOrHideArrow accepts this mark in
    // place of the count.
    hintTakenThisAttempt = true;
}

void HintPanel::SetDeadEndShowing(bool showing)
{
    deadEndShowing = showing;
    if (auto* box = deadEndBox.Get()) box->SetScaleVisibility(showing);
}

void HintPanel::DeadEndHintClicked()
{
    if (auto* choices = hintChoices.Get()) choices->Hide();
    SetDeadEndShowing(!deadEndShowing);
    RemoveAnyAttentionArrow();
}

void HintPanel::SetUndoToGoodMoveReady(bool ready)
{
    // GameMenu calls this on every frame, so the button is touched only when the value changes.
    if (auto* button = undoToGoodMoveButton.Get(); button && button->isEnabled != ready) button->SetEnabled(ready);
}

void HintPanel::TutorialHintAdded() { SetHintButtonVisible(false); }

void HintPanel::HighlightVideoHintTimer()
{
    if (auto* choices = hintChoices.Get()) choices->HighlightVideoHintTimer();
}

// With the defaults 2 and 3 the arrow is due at 2, 5 and 8 restarts: (5 - 2) % 3 is 0. A frequency
// of 0 means once, at exactly the first count; -1 means every count from there on.
bool HintPanel::ShouldDisplayAttentionArrowBasedOnRestartCount() const
{
    const int r = currentLevel ? currentLevel->restarts : 0;
    const int f = restartsBeforeFirstAttentionArrow;
    const int q = attentionArrowFrequency;
    if (r < f) return false;
    if (q > 0) return (r - f) % q == 0;
    if (q == 0) return r == f;
    return q == -1;
}

void HintPanel::ShowOrHideArrow(bool shouldOfferHint, int movesPerformed)
{
    // With no solution the count is 0 and the limit below is -1, so no arrow is wanted. For a
    // solution of 6 moves it may show up to the fourth move, since 4 < 5, but not after the fifth.
    const int solutionMoves = solution ? solution->GetMoveCount() : 0;
    const bool tutorialActive = hintTutorial && hintTutorial->IsActive();
    const bool wanted = shouldOfferHint && (ShouldDisplayAttentionArrowBasedOnRestartCount() || hintTakenThisAttempt) &&
                        movesPerformed < solutionMoves - 1 && !tutorialActive;
    if (!wanted) {
        RemoveAnyAttentionArrow();
        return;
    }
    // One arrow at a time: an arrow still on screen stays.
    if (currentAttentionArrow || attentionArrowTemplate.IsEmpty()) return;
    Engine::SceneObject* arrow = GetScene().Instantiate(attentionArrowTemplate, &GetSceneObject());
    arrow->ScaleToZero();
    currentAttentionArrow = arrow;
}

void HintPanel::RemoveAnyAttentionArrow()
{
    Engine::SceneObject* arrow = currentAttentionArrow.Get();
    if (!arrow) return;
    for (auto* animation : arrow->GetComponentsInChildren<Quillon::Animation::LoopableAnimation>(true))
        animation->Engine::Component::SetEnabled(false);
    if (auto* removal = arrow->GetComponent<Quillon::Animation::RemoveAnimation>()) removal->Remove();
    else GetScene().Destroy(arrow, Engine::DestroyMode::SAFE);
    // Let go at once, even if the removal is still playing, so that the next ShowOrHideArrow can
    // make a new arrow.
    currentAttentionArrow.Reset();
}

} // namespace Game::UI::Hints
