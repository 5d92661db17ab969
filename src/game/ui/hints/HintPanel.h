#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "game/solutions/Solution.h"

#include <cstdint>
#include <optional>

namespace Quillon::UI::Core {
class DisableableButton;
class TransitionButton;
}
namespace Game::Levels {
class CurrentLevel;
struct Level;
}

namespace Game::UI::Hints {

class HintChoices;
class HintTutorial;

// The hint button of the in-level screen with its fold-out choices and its attention arrow. Shown whenever the
// pointers say a hint may be offered.
class HintPanel : public Engine::Component {
public:
    Engine::Ref<Quillon::UI::Core::TransitionButton> hintButton;
    Engine::Ref<HintChoices> hintChoices;
    Engine::Template attentionArrowTemplate;
    Engine::Ref<Levels::CurrentLevel> currentLevel;
    Engine::Ref<HintTutorial> hintTutorial;
    std::int32_t restartsBeforeFirstAttentionArrow = 2;
    std::int32_t attentionArrowFrequency = 3;
    // Shown instead of the choices where the level cannot be finished any more: the notice and the undo back to the
    // last board that still could be.
    Engine::Ref<Engine::SceneObject> deadEndBox;
    Engine::Ref<Quillon::UI::Core::DisableableButton> undoToGoodMoveButton;

    void LevelStarted(const Levels::Level& level);
    void Refresh(bool shouldOfferHint, int movesPerformed);
    void HintClicked();
    void HintAdded();
    void TutorialHintAdded();
    void HighlightVideoHintTimer();
    bool ShouldDisplayAttentionArrowBasedOnRestartCount() const;
    void RemoveAnyAttentionArrow();
    // The hint button at a dead end: opens or closes the dead-end box.
    void DeadEndHintClicked();
    bool DeadEndShowing() const { return deadEndShowing; }
    // The undo to the last good move can be pressed once that board is known.
    void SetUndoToGoodMoveReady(bool ready);

    bool HintTakenThisAttempt() const { return hintTakenThisAttempt; }
    Engine::SceneObject* CurrentAttentionArrow() const { return currentAttentionArrow.Get(); }
    // The last value handed to the hint button (it may have no button in a bare scene).
    bool HintButtonWanted() const { return hintButtonWanted; }

private:
    void ShowOrHideArrow(bool shouldOfferHint, int movesPerformed);
    void SetHintButtonVisible(bool visible);
    void SetDeadEndShowing(bool showing);

    std::optional<Solutions::Solution> solution;
    bool hintTakenThisAttempt = false;
    bool hintButtonWanted = false;
    bool deadEndShowing = false;
    Engine::Ref<Engine::SceneObject> currentAttentionArrow;
};

} // namespace Game::UI::Hints
