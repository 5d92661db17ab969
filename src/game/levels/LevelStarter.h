#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "framework/levels/LevelId.h"
#include "game/levels/DestroyStrategy.h"
#include "game/levels/Level.h"
#include "game/levels/LevelPopulation.h"

#include <functional>
#include <optional>
#include <string>

namespace Quillon::UI::Core {
class Menus;
}
namespace Game::Assets {
struct Theme;
}
namespace Game::Cameras {
class CameraPositioner;
}
namespace Game::Persistence {
class Progress;
}
namespace Game::Themes {
class LevelSpecificBackground;
class ThemeSelector;
}
namespace Game::UI::Game {
class GameMenu;
}

namespace Game::Levels {

class CurrentLevel;

// Opens levels: the one stored in progress at game start, a level chosen later, the next level after a result
// screen, and the current level again on a restart. Every start reads the level file anew and rebuilds the board.
class LevelStarter : public Engine::Component {
public:
    using LevelId = Quillon::Levels::Core::LevelId;

    static constexpr int DEFAULT_MOVES = 100;

    Engine::Ref<CurrentLevel> currentLevel;
    Engine::Ref<Themes::LevelSpecificBackground> levelSpecificBackground;
    Engine::Ref<Cameras::CameraPositioner> cameraPositioner;
    Engine::Ref<Themes::ThemeSelector> themeSelector;
    Engine::Ref<Engine::SceneObject> environmentParticlesParent;
    Engine::Ref<Quillon::UI::Core::Menus> menus;
    Engine::Ref<UI::Game::GameMenu> gameMenu;
    Engine::Ref<Persistence::Progress> progress;
    // Receives the level flow's analytics events ("Level_Start8", "Restart_Level0"); logged when empty.
    std::function<void(const std::string& eventName)> sendAnalyticsEvent;
    // Told after every start of a level (new, restarted or resumed after a load), for the play-time measure.
    std::function<void(const CurrentLevel& level)> onLevelStarted;

    void SetBackgroundForCurrentLevel();
    void StartCurrentLevel(bool newLevel, bool gameStartingUp);
    void CancelAnyOngoingMovement();
    LevelPopulation OpenLevel(const LevelBlueprint& blueprint, const Assets::Theme& theme,
                              DestroyStrategy destroyStrategy);
    void ClearSolution();
    void SetMovesLeft(const LevelBlueprint& blueprint);
    void CreateEnvironmentParticles(const Assets::Theme& theme);
    void ActivateTutorialPointer();
    void Restart();
    void ConfirmRestart() { ConfirmRestartInternal(); }
    void ConfirmRestartInternal();
    void StartAsNewLevel(const LevelId& newLevelId);
    void ChangeToNextLevel();
    void RestartLastLevel();
    void StartOrResumeLevel(const LevelId& levelId);
    void ClearFromEditor();

    // Plays one of the player's own levels (a test play in the editor, a level of My levels) in place of the
    // level in progress: starts and restarts use this blueprint and theme, no progress or analytics are
    // recorded, and its end goes to `solved`; leaving it (the way back to the menu) goes to `left`. The game
    // screen's title is the text `titleKey`.
    void StartOwnLevel(const LevelBlueprint& blueprint, const Assets::Theme& theme, std::function<void()> solved,
                       std::function<void()> left, std::string titleKey = "editor_own_level");
    bool PlaysOwnLevel() const { return ownLevel_.has_value(); }
    // The own level is solved: told once, from the level driver.
    void OwnLevelSolved();
    // The player leaves the own level: told to its `left`.
    void LeaveOwnLevel();
    // Back to the level in progress, started anew (after an own level, or after the editor used the board).
    void EndOwnLevel();

    // The level of the latest start (empty blueprint before the first).
    const Level& CurrentLevelData() const { return level_; }

protected:
    void Start() override;

private:
    const Assets::Theme& SelectTheme(const LevelId& id) const;
    Level ReadLevelOrSkip();
    void SendEvent(const std::string& eventName) const;

    Level level_;
    std::optional<LevelBlueprint> ownLevel_;
    const Assets::Theme* ownTheme_ = nullptr;
    std::function<void()> ownSolved_;
    std::function<void()> ownLeft_;
    std::string ownTitleKey_;
};

} // namespace Game::Levels
