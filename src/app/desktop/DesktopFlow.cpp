/*
 * Moves the desktop game on from its result screens without any input. Update looks at the current
 * menu each frame, lets a result stand for `resultPause` seconds, then starts the next level or
 * restarts the lost one.
 */
#include "app/desktop/DesktopFlow.h"

#include "app/level/LevelScene.h"
#include "framework/ui/Menus.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/LevelMovement.h"
#include "game/levels/LevelStarter.h"
#include "game/persistence/Progress.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/results/DeathMenu.h"
#include "game/ui/results/LevelCompletedMenu.h"
#include "game/ui/results/OutOfMovesMenu.h"
#include "game/ui/results/PackCompletedMenu.h"
#include "game/ui/results/PackUnlockedMenu.h"

namespace App::Desktop {

using Quillon::Levels::Core::LevelId;

namespace {
// A null menu counts as no result, because dynamic_cast of null gives null.
bool IsCompletion(const Quillon::UI::Core::Menu* menu)
{
    return dynamic_cast<const Game::UI::Results::LevelCompletedMenu*>(menu) ||
           dynamic_cast<const Game::UI::Results::PackUnlockedMenu*>(menu) ||
           dynamic_cast<const Game::UI::Results::PackCompletedMenu*>(menu);
}
bool IsLoss(const Quillon::UI::Core::Menu* menu)
{
    return dynamic_cast<const Game::UI::Results::DeathMenu*>(menu) ||
           dynamic_cast<const Game::UI::Results::OutOfMovesMenu*>(menu);
}
} // namespace

void DesktopFlow::NextLevel()
{
    // Each fallback runs only while the level id is still the old one: next level, first level of
    // the next pack, very first level, and finally a restart when that is the level just played.
    auto* starter = world->levelStarter;
    const LevelId before = world->currentLevel->id;
    starter->ChangeToNextLevel();
    if (world->currentLevel->id == before) starter->StartAsNewLevel(LevelId(before.packNo + 1, 1));
    if (world->currentLevel->id == before) starter->StartAsNewLevel(LevelId::FirstLevel());
    if (world->currentLevel->id == before) starter->RestartLastLevel();
}

void DesktopFlow::Update(float deltaTime)
{
    if (!world || !world->menus || !world->levelStarter) return;
    auto* menus = world->menus;
    const auto* menu = menus->CurrentMenu();
    const bool completed = IsCompletion(menu), lost = IsLoss(menu);
    if ((completed || lost) && !menus->IsTransitioning()) {
        onResult_ += deltaTime;
        if (onResult_ >= resultPause) {
            // Cleared before acting, so one pause triggers one action.
            onResult_ = 0.0f;
            if (completed) {
                NextLevel();
                if (world->gameMenu) menus->Transition(*world->gameMenu);
            } else {
                // Try again, as the result screen's own button does; it also works on a level opened with --level
                // that progress has not unlocked yet.
                world->levelStarter->ConfirmRestart();
            }
        }
        // Keeps the time gathered so far. Any other menu, or a transition, resets it below, so the
        // pause starts once the result has settled.
        return;
    }
    onResult_ = 0.0f;
}

} // namespace App::Desktop
