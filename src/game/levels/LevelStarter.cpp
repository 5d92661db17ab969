/*
 * Puts a level on the board and handles restarts, level changes and the player's own levels. These
 * routes meet in StartCurrentLevel, which gets the level, rebuilds the board through OpenLevel and
 * then informs the intro, the menu, the pointers and the onLevelStarted listener. The level to
 * play is held in currentLevel, so a new id must be stored there before the background and board
 * are set up. While ownLevel_ holds a blueprint, it replaces the level file in each start.
 */
#include "game/levels/LevelStarter.h"

#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/ui/Menus.h"
#include "game/assets/Theme.h"
#include "game/cameras/CameraPositioner.h"
#include "game/cameras/LevelIntroAnimation.h"
#include "game/guidance/Pointers.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/InputManager.h"
#include "game/levels/LevelMovement.h"
#include "game/levels/LevelPopulator.h"
#include "game/levels/LevelReader.h"
#include "game/persistence/Progress.h"
#include "game/solutions/SolutionFactory.h"
#include "game/themes/LevelSpecificBackground.h"
#include "game/themes/ThemeSelector.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/results/SkipLevelMenu.h"
#include "game/undos/UndoManager.h"

#include <algorithm>
#include <vector>

namespace Game::Levels {

namespace {

// Returns the first menu of type T in the order of AllMenus. Empty references are passed over,
// since dynamic_cast of a null pointer gives null.
template <typename T> T* FindMenuOrNull(Quillon::UI::Core::Menus* menus)
{
    if (!menus) return nullptr;
    for (const auto& ref : menus->AllMenus())
        if (T* menu = dynamic_cast<T*>(ref.Get())) return menu;
    return nullptr;
}

} // namespace

void LevelStarter::Start()
{
    SetBackgroundForCurrentLevel();
    StartCurrentLevel(true, true);
}

const Assets::Theme& LevelStarter::SelectTheme(const LevelId& id) const
{
    if (!themeSelector) Engine::Fail("LevelStarter has no theme selector: ", GetSceneObject().Name());
    return themeSelector->SelectTheme(id);
}

void LevelStarter::SendEvent(const std::string& eventName) const
{
    if (sendAnalyticsEvent) sendAnalyticsEvent(eventName);
    else Engine::Log::Write(Engine::Log::Level::INFO, Engine::Log::ANALYTICS, eventName);
}

void LevelStarter::SetBackgroundForCurrentLevel()
{
    if (!currentLevel) return;
    const Assets::Theme& theme = SelectTheme(currentLevel->id);
    if (auto* background = levelSpecificBackground.Get()) background->SetBackgroundForLevel(currentLevel->id, theme);
}

void LevelStarter::StartCurrentLevel(bool newLevel, bool gameStartingUp)
{
    if (!currentLevel) Engine::Fail("LevelStarter has no current level: ", GetSceneObject().Name());
    // Comes before the rebuild, so that no movement from the old board runs on into the new one.
    CancelAnyOngoingMovement();
    level_ = ownLevel_ ? Level{currentLevel->id, *ownLevel_} : ReadLevelOrSkip();
    // Must follow the read: ReadLevelOrSkip may have moved currentLevel to another level, and the
    // theme has to match the one opened. ownTheme_ is set whenever ownLevel_ is.
    const Assets::Theme& theme = ownLevel_ ? *ownTheme_ : SelectTheme(currentLevel->id);
    const LevelPopulation population = OpenLevel(level_.blueprint, theme, DestroyStrategy::IMMEDIATE);
    if (auto* intro = GetComponent<Cameras::LevelIntroAnimation>()) intro->StartAnimation(population);
    CreateEnvironmentParticles(theme);
    UI::Game::GameMenu* menu = gameMenu.Get();
    if (menu) {
        menu->LevelStarted(level_);
        menu->ShowOwnLevelTitle(ownLevel_.has_value(), ownTitleKey_);
    }
    if (auto* pointers = GetComponent<Guidance::Pointers>())
        pointers->InitializeForLevel(level_, newLevel, gameStartingUp,
                                     !ownLevel_ && menu && menu->IsHintTutorialActive());
    if (onLevelStarted && !ownLevel_) onLevelStarted(*currentLevel);
}

// A broken level file must not make the game unstartable: the next level that reads (in pack order, wrapping
// round) is opened instead, and the log says which file was refused and why.
Level LevelStarter::ReadLevelOrSkip()
{
    const LevelId wanted = currentLevel->id;
    try {
        return LevelReader::ReadFromResources(wanted);
    } catch (const Engine::DataError& e) {
        Engine::Log::Error(std::string("Levels - level ") + wanted.DebugOutput() + " cannot be played: " + e.what());
        const Persistence::Progress* p = progress.Get();
        if (!p) throw;
        std::vector<LevelId> order;
        for (const auto& pack : p->levelPacks)
            for (int l = 1; l <= pack.levelCount; ++l) order.emplace_back(pack.number, l);
        // Makes the search start at the refused level and wrap round. With levels 1/1, 1/2, 1/3,
        // 2/1 and 1/3 refused, the order becomes 1/3, 2/1, 1/1, 1/2, so 2/1 is tried first. A
        // level found in no pack leaves the order unchanged.
        const auto here = std::find(order.begin(), order.end(), wanted);
        std::rotate(order.begin(), here == order.end() ? order.begin() : here, order.end());
        for (const LevelId& candidate : order) {
            if (candidate == wanted) continue;
            try {
                Level level = LevelReader::ReadFromResources(candidate);
                Engine::Log::Error("Levels - opening level " + candidate.DebugOutput() + " instead of " +
                                   wanted.DebugOutput());
                // Changed only after a successful read, so currentLevel does not move to a refused
                // level.
                currentLevel->ChangeTo(candidate);
                SetBackgroundForCurrentLevel();
                return level;
            } catch (const Engine::DataError& other) {
                Engine::Log::Error(std::string("Levels - level ") + candidate.DebugOutput() +
                                   " cannot be played either: " + other.what());
            }
        }
        // The inner handlers have finished by now, so this rethrows the wanted level's error, not
        // the last candidate's.
        throw;
    }
}

void LevelStarter::CancelAnyOngoingMovement()
{
    if (auto* driver = GetComponent<LevelMovement>()) driver->CancelAnyOngoingMovement();
    if (auto* input = GetComponent<InputManager>()) input->SetIdle();
}

// Leaves level_ alone, so after a direct call CurrentLevelData still returns the level of the last
// StartCurrentLevel. Only the populator is required; the other helpers are used if present.
LevelPopulation LevelStarter::OpenLevel(const LevelBlueprint& blueprint, const Assets::Theme& theme,
                                        DestroyStrategy destroyStrategy)
{
    ClearSolution();
    auto* populator = GetComponent<LevelPopulator>();
    if (!populator) Engine::Fail("LevelStarter needs a LevelPopulator on its object: ", GetSceneObject().Name());
    LevelPopulation population = populator->PopulateFromBlueprint(blueprint, theme, destroyStrategy);
    if (auto* undo = GetComponent<Undos::UndoManager>()) undo->Clear();
    SetMovesLeft(blueprint);
    if (auto* positioner = cameraPositioner.Get()) positioner->PositionForLevel(blueprint);
    return population;
}

void LevelStarter::ClearSolution()
{
    if (auto* input = GetComponent<InputManager>()) input->ClearSolution();
}

// The counter starts at the stored solution's move count, so 12 moves show 12. If the factory
// returns no solution, it starts at DEFAULT_MOVES.
void LevelStarter::SetMovesLeft(const LevelBlueprint& blueprint)
{
    const auto solution = Solutions::SolutionFactory::Create(blueprint.metadata.solutionString);
    const int moves = solution ? solution->GetMoveCount() : DEFAULT_MOVES;
    if (auto* menu = gameMenu.Get()) menu->SetMovesLeft(moves);
}

void LevelStarter::CreateEnvironmentParticles(const Assets::Theme& theme)
{
    Engine::SceneObject* parent = environmentParticlesParent.Get();
    if (!parent) return;
    // Removes every child, so nothing lasting may be placed under this parent. It precedes the
    // empty-template test, so that a theme without particles also clears the previous theme's.
    for (Engine::SceneObject* child : parent->Children()) GetScene().Destroy(child, Engine::DestroyMode::SAFE);
    if (theme.environmentParticles.IsEmpty()) return;
    Engine::SceneObject* effect = GetScene().Instantiate(theme.environmentParticles, parent);
    if (auto* positioner = cameraPositioner.Get())
        effect->GetTransform().SetPosition(positioner->GetTransform().Position());
}

void LevelStarter::ActivateTutorialPointer()
{
    if (auto* pointers = GetComponent<Guidance::Pointers>()) pointers->ActivateTutorialPointer();
}

void LevelStarter::Restart()
{
    if (!currentLevel) return;
    // An own level is neither counted nor offered to be skipped.
    if (ownLevel_) {
        ConfirmRestart();
        return;
    }
    // Sent before Restarted(), so the number is the restart count as it stood until now, not a
    // level number.
    SendEvent("Restart_Level" + std::to_string(currentLevel->restarts));
    currentLevel->Restarted();
    auto* skip = FindMenuOrNull<UI::Results::SkipLevelMenu>(menus.Get());
    if (skip && skip->ShouldBeDisplayed()) {
        // A non-null skip implies a non-null menus. The board stays as it is until ConfirmRestart
        // is called.
        menus->Transition(*skip);
        return;
    }
    ConfirmRestart();
}

void LevelStarter::ConfirmRestartInternal()
{
    StartCurrentLevel(false, false);
    if (auto* owner = menus.Get(); owner && gameMenu) owner->Transition(*gameMenu);
}

// Does nothing for a locked level or without progress. The id is stored first because the two
// calls after it read it from currentLevel.
void LevelStarter::StartAsNewLevel(const LevelId& newLevelId)
{
    if (!progress || !currentLevel || !progress->IsLevelUnlocked(newLevelId)) return;
    currentLevel->ChangeTo(newLevelId);
    SetBackgroundForCurrentLevel();
    StartCurrentLevel(true, false);
}

void LevelStarter::ChangeToNextLevel()
{
    if (!currentLevel) return;
    const LevelId next = currentLevel->id.Next();
    StartAsNewLevel(next);
    SendEvent("Level_Start" + std::to_string(next.levelNo));
}

// Unlike Restart, this sends no restart event, does not call Restarted() and offers no skip menu.
void LevelStarter::RestartLastLevel()
{
    if (currentLevel) StartAsNewLevel(currentLevel->id);
}

// If the level is already the current one, the board is left untouched.
void LevelStarter::StartOrResumeLevel(const LevelId& levelId)
{
    if (currentLevel && levelId == currentLevel->id) return;
    StartAsNewLevel(levelId);
}

// The blueprint is copied, but the theme is kept by address and used again on each restart, so it
// must live until EndOwnLevel. The fields are filled before the start because StartCurrentLevel
// chooses by them.
void LevelStarter::StartOwnLevel(const LevelBlueprint& blueprint, const Assets::Theme& theme,
                                 std::function<void()> solved, std::function<void()> left, std::string titleKey)
{
    ownLevel_ = blueprint;
    ownTitleKey_ = std::move(titleKey);
    ownTheme_ = &theme;
    ownSolved_ = std::move(solved);
    ownLeft_ = std::move(left);
    StartCurrentLevel(true, false);
}

// Only passes the news on; until EndOwnLevel resets ownLevel_, restarts replay the own level.
void LevelStarter::OwnLevelSolved()
{
    if (ownLevel_ && ownSolved_) ownSolved_();
}

void LevelStarter::LeaveOwnLevel()
{
    if (ownLevel_ && ownLeft_) ownLeft_();
}

void LevelStarter::EndOwnLevel()
{
    // Cleared before the start, or StartCurrentLevel would open the own blueprint once more.
    ownLevel_.reset();
    ownTheme_ = nullptr;
    ownSolved_ = nullptr;
    ownLeft_ = nullptr;
    SetBackgroundForCurrentLevel();
    StartCurrentLevel(true, false);
}

// Empties the board without choosing a level: currentLevel and level_ keep their values.
void LevelStarter::ClearFromEditor()
{
    if (auto* populator = GetComponent<LevelPopulator>()) populator->Clear(DestroyStrategy::IMMEDIATE);
    ClearSolution();
    if (auto* positioner = cameraPositioner.Get()) positioner->Reset();
}

} // namespace Game::Levels
