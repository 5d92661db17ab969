#pragma once
#include "engine/Ref.h"
#include "framework/assets/LocalizedTextAsset.h"
#include "framework/ui/DisableableButton.h"
#include "framework/ui/Menu.h"

#include <functional>
#include <string>
#include <vector>

namespace Quillon::Assets {
class LocalizedTemplateText;
}
namespace Game::Audio {
class GameFx;
}
namespace Game::Guidance {
class BoardWatch;
class Pointers;
}
namespace Game::Levels {
class InputManager;
class LevelStarter;
class MovesLeft;
struct Level;
}
namespace Game::Persistence {
class Progress;
}
namespace Game::Undos {
class UndoManager;
}
namespace Game::UI::Hints {
class HintPanel;
class HintTutorial;
}

namespace Game::UI::Game {

// The screen shown while a level is played. It holds no rules: it passes the moves counter through, switches
// its restart and undo buttons as the driver, the undo manager and the starter say, and turns hint requests
// into hints.
class GameMenu : public Quillon::UI::Core::Menu {
public:
    Engine::Ref<::Game::Levels::LevelStarter> levelStarter;
    Engine::Ref<::Game::Levels::InputManager> inputManager;
    Engine::Ref<::Game::Undos::UndoManager> undoManager;
    Engine::Ref<::Game::Guidance::Pointers> pointers;
    Engine::Ref<::Game::Levels::MovesLeft> movesLeft;
    Engine::Ref<Hints::HintPanel> hintPanel;
    Engine::Ref<Quillon::Assets::LocalizedTemplateText> currentLevelText;
    // The title while a level outside the packs plays (the text titleKey: "Your level", "Daily puzzle"); the
    // pack's title otherwise.
    void ShowOwnLevelTitle(bool own, const std::string& titleKey = "editor_own_level");
    Engine::Ref<Hints::HintTutorial> hintTutorial;
    Engine::Ref<Quillon::UI::Core::DisableableButton> restartButton;
    std::vector<Engine::Ref<Quillon::UI::Core::DisableableButton>> undoButtons;
    Engine::Ref<::Game::Audio::GameFx> fx;
    Engine::Ref<::Game::Persistence::Progress> progress;
    Engine::Ref<::Game::Guidance::BoardWatch> watch;
    // The quiet notice under the counter, with its undo and restart, while the level cannot be finished any more.
    Engine::Ref<Engine::SceneObject> deadEndWarning;
    // Whether the notice is wanted in a pack (the player may change it in the settings meanwhile); never when empty.
    std::function<bool(int packNo)> deadEndWarningWanted;
    // The guidance's own events for the play log: "solver_hint", "dead_end_warning", "undo_to_good_move".
    std::function<void(const std::string& event)> onGuidanceEvent;
    // Told of each free hint given.
    std::function<void()> videoHintGiven;

    void TransitionInDone() override;
    void BackButtonPressed() override;

    void LevelStarted(const ::Game::Levels::Level& level);
    void SetRestartEnabled(bool enabled);
    void SetUndoEnabled(bool enabled);
    int GetMovesLeft() const;
    bool AnyMovesLeft() const;
    void SetMovesLeft(int levelMoves);
    void IncrementMovesLeft();
    void DecrementMovesLeft();
    void ControlReturningAfterMove(bool shouldOfferHint);
    void RefreshHintPanel(bool shouldOfferHint, int movesPerformed);
    bool IsHintTutorialActive() const;
    // The level was solved; true when the hint tutorial took over the way to `resultScreen`.
    bool HintTutorialLevelCompleted(Quillon::UI::Core::Menu& resultScreen);

    void UndoClicked() { PerformUndo(); }
    void PerformUndo();
    void HintClicked();
    void VideoHintClicked();
    void VideoHintTriggered();
    // The coin hint's paid action: run by its coin action once the coins are taken.
    void CoinHintTriggered();
    void RestartClicked();
    // Undoes back to the last board of the attempt that could still be finished; charges nothing.
    void UndoToGoodMoveClicked();
    void DeadEndUndoClicked();
    void DeadEndRestartClicked() { RestartClicked(); }
    bool DeadEndWarningShowing() const { return deadEndWarningShowing; }
    // Leaves the level for the main menu; what happens there is the main menu's (mainMenuTransition).
    void MainMenuClicked();
    std::function<void()> mainMenuTransition;

    // The driver is playing a move (the board is blocked for it).
    bool MovePlaying() const;

protected:
    void Update(float deltaTime) override;

private:
    Quillon::Assets::LocalizedTextAssetRef packTitle_;
    bool buttonsHeldOff = false;
    bool deadEndWarningEnabled = false;
    bool deadEndWarningShowing = false;
    int levelPack = 0;
    void Report(const std::string& event) const;
    void GiveHint();
    void RefreshDeadEndWarning();
    ::Game::Levels::MovesLeft& Counter() const;
};

} // namespace Game::UI::Game
