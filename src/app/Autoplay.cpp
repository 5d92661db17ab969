#include "app/Autoplay.h"

#include "app/Headless.h"
#include "app/Options.h"
#include "app/ScratchDataFolder.h"
#include "app/level/LevelScene.h"
#include "app/screens/welcome/WelcomeScreen.h"
#include "engine/Error.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/Direction.h"
#include "framework/levels/LevelId.h"
#include "framework/ui/Menus.h"
#include "framework/ui/NamedButtons.h"
#include "game/ui/hints/HintTutorial.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/InputManager.h"
#include "game/levels/LevelMovement.h"
#include "game/levels/LevelReader.h"
#include "game/solutions/SolutionFactory.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/results/DeathMenu.h"
#include "game/ui/results/HintTutorialCompletedMenu.h"
#include "game/ui/results/LevelCompletedMenu.h"
#include "game/ui/results/OutOfMovesMenu.h"
#include "game/ui/results/PackCompletedMenu.h"
#include "game/ui/results/PackUnlockedMenu.h"
#include "game/ui/rate/RateMenu.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace App {

namespace {

using Quillon::Levels::Core::LevelId;
using Game::Levels::InputManager;

constexpr float FRAME = 1.0f / 60.0f;
// A move or a screen change taking longer than this has hung.
constexpr int MAX_WAIT_FRAMES = 60 * 60;
// How far past the cell the synthesised finger travels, in cells: beyond every move threshold, short of the
// next cell.
constexpr float SWIPE_TRAVEL = 0.6f;

// Every Levels/<pack>/<level>.json among the resources, in pack and level order.
std::vector<LevelId> ShippedLevels()
{
    std::vector<LevelId> ids;
    const auto root = Engine::Resources::Root() / "Levels";
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) return ids;
    for (const auto& pack : std::filesystem::directory_iterator(root, error)) {
        const auto packNo = ParseLevelName(pack.path().filename().string() + "-1");
        if (!pack.is_directory() || !packNo) continue;
        for (const auto& file : std::filesystem::directory_iterator(pack.path(), error)) {
            if (file.path().extension() != ".json") continue;
            const auto name = ParseLevelName(pack.path().filename().string() + "-" + file.path().stem().string());
            if (name) ids.push_back(LevelId(name->first, name->second));
        }
    }
    std::sort(ids.begin(), ids.end(), [](const LevelId& a, const LevelId& b) {
        return a.packNo != b.packNo ? a.packNo < b.packNo : a.levelNo < b.levelNo;
    });
    return ids;
}

bool IsCompletionScreen(const Quillon::UI::Core::Menu* menu)
{
    return dynamic_cast<const Game::UI::Results::LevelCompletedMenu*>(menu) ||
           dynamic_cast<const Game::UI::Results::PackUnlockedMenu*>(menu) ||
           dynamic_cast<const Game::UI::Results::PackCompletedMenu*>(menu);
}

// How the line names a result screen: "PackCompletedMenu" is "pack completed".
std::string Describe(const Quillon::UI::Core::Menu* menu)
{
    if (!menu) return "no screen";
    std::string name = menu->GetSceneObject().Name(), words;
    if (name.size() > 4 && name.compare(name.size() - 4, 4, "Menu") == 0) name.resize(name.size() - 4);
    for (char c : name) {
        if (std::isupper(static_cast<unsigned char>(c)) && !words.empty()) words += ' ';
        words += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return words;
}

// Lets the screens settle: no move playing and no screen change under way.
bool Settle(Engine::Scene& scene, Level::LevelScene& world)
{
    for (int waited = 0; world.play.levelMovement->CurrentMove() || world.screens.menus->IsTransitioning(); ++waited) {
        if (waited > MAX_WAIT_FRAMES) return false;
        scene.Update(FRAME);
    }
    return true;
}

// Taps the named button of the screen showing, through the event system as a finger would; empty on success,
// else why it could not.
std::string TapButton(Engine::Scene& scene, Engine::InputQueue& queue, Level::LevelScene& world, const std::string& name)
{
    auto* menu = world.screens.menus->CurrentMenu();
    Engine::UI::Button* button = nullptr;
    for (auto* candidate : menu->GetSceneObject().GetComponentsInChildren<Engine::UI::Button>())
        if (candidate->GetSceneObject().Name() == name) button = candidate;
    if (!button) return Describe(menu) + " has no " + name;
    if (!button->IsInteractable()) return name + " on " + Describe(menu) + " cannot be clicked";
    const glm::vec2 point = Engine::UI::RectTransform::Of(button->GetSceneObject()).ScreenRect().Center();
    const auto* hit = world.services.eventSystem->RaycastTopmost(point);
    if (!hit || &hit->GetSceneObject() != &button->GetSceneObject())
        return name + " on " + Describe(menu) + " is covered at its centre";
    queue.PointerDown(point);
    queue.PointerUp(point);
    scene.Update(FRAME);
    if (!Settle(scene, world)) return "the screen never changed after " + name;
    return {};
}

// From the result screen of a solved level on, as a player would go: the next-level button (the main-menu
// button where the pack has ended), and "not now" on the rating prompt. Adds what it saw to `seen`.
std::string GoOn(Engine::Scene& scene, Engine::InputQueue& queue, Level::LevelScene& world, std::string& seen)
{
    const LevelId solved = world.play.currentLevel->id;
    const bool packEnded = world.screens.menus->CurrentMenu() == world.results.packCompleted;
    seen = Describe(world.screens.menus->CurrentMenu());
    std::string failure = TapButton(scene, queue, world, packEnded ? "MainMenuButton" : "NextLevelButton");
    if (!failure.empty()) return failure;
    if (world.screens.menus->CurrentMenu() == world.results.rate) {
        seen += ", rating prompt";
        failure = TapButton(scene, queue, world, "DeclineButton");
        if (!failure.empty()) return failure;
    }
    if (world.screens.menus->CurrentMenu() != world.screens.gameMenu &&
        world.screens.menus->CurrentMenu()->GetSceneObject().Name() != "MainMenu")
        return "went on to " + Describe(world.screens.menus->CurrentMenu()) + " instead of play";
    if (!packEnded && world.play.currentLevel->id == solved) return "the next level never started";
    return {};
}

std::string ScreenName(const Quillon::UI::Core::Menu* menu)
{
    if (dynamic_cast<const Game::UI::Results::DeathMenu*>(menu)) return "the death screen";
    if (dynamic_cast<const Game::UI::Results::OutOfMovesMenu*>(menu)) return "the out-of-moves screen";
    return menu ? "screen " + menu->GetSceneObject().Name() : "no screen";
}

// Plays one level and goes on from its result screen; empty on success, else the reason.
std::string PlayLevel(const LevelId& id, int& movesPlayed, std::string& seen)
{
    movesPlayed = 0;
    const Game::Levels::Level level = Game::Levels::LevelReader::ReadFromResources(id);
    const auto solution = Game::Solutions::SolutionFactory::Create(level.blueprint.metadata.solutionString);
    if (!solution) return "no stored solution";

    Engine::Scene scene;
    Engine::InputQueue queue;
    Level::LevelSceneOptions options;
    options.inputQueue = &queue;
    options.analytics = [](const std::string&) {};
    auto world = Level::LevelScene::Build(scene, options);
    world->play.currentLevel->ChangeTo(id);
    scene.Update(FRAME);
    // Past the welcome screen first, as a player would.
    if (Screens::PressPlayOnWelcome(*world))
        for (int i = 0; i < 600 && world->screens.menus->IsTransitioning(); ++i) scene.Update(FRAME);

    auto* driver = world->play.levelMovement;
    auto* input = world->play.inputManager;
    bool tutorialEnded = false;
    for (const auto& move : solution->moves) {
        // Control comes back when the driver has no move to wait for and the board takes swipes.
        int waited = 0;
        while (driver->CurrentMove() || input->GetState() != InputManager::State::IDLE ||
               world->screens.menus->IsTransitioning()) {
            if (IsCompletionScreen(world->screens.menus->CurrentMenu()) && !driver->CurrentMove())
                return "completed before move " + std::to_string(movesPlayed + 1) + " of " +
                       std::to_string(solution->GetMoveCount());
            if (++waited > MAX_WAIT_FRAMES) return "control never returned after move " + std::to_string(movesPlayed);
            scene.Update(FRAME);
        }
        // The hint tutorial ends on a screen of its own while the level goes on: OK leads back to the board.
        if (dynamic_cast<const Game::UI::Results::HintTutorialCompletedMenu*>(world->screens.menus->CurrentMenu())) {
            tutorialEnded = true;
            const std::string refused = Quillon::UI::Core::NamedButtons::Click(scene, world->screens.menus, "OkButton");
            if (!refused.empty()) return "the hint tutorial's end: " + refused;
            for (int i = 0; i < MAX_WAIT_FRAMES && (world->screens.menus->IsTransitioning() ||
                                                    input->GetState() != InputManager::State::IDLE); ++i)
                scene.Update(FRAME);
        }
        if (world->screens.menus->CurrentMenu() != world->screens.gameMenu)
            return "ended on " + ScreenName(world->screens.menus->CurrentMenu()) + " after move " + std::to_string(movesPlayed);

        // The hint tutorial's veil holds the board until its free hint is taken, as a player would.
        if (world->gameScreen.hintTutorial->InForeground()) {
            const std::string refused = Quillon::UI::Core::NamedButtons::Click(scene, world->screens.menus, "HintButton");
            if (!refused.empty()) return "the hint tutorial's hint: " + refused;
            scene.Update(FRAME);
        }
        const auto& d = *move.direction;
        const glm::vec3 from(float(move.x), 0.0f, float(move.z));
        const glm::vec3 to = from + glm::vec3(float(d.x), 0.0f, float(d.z)) * SWIPE_TRAVEL;
        queue.PointerDown(world->WorldToScreen(from));
        queue.PointerMove(world->WorldToScreen(to));
        queue.PointerUp(world->WorldToScreen(to));
        scene.Update(FRAME);
        ++movesPlayed;
        if (!driver->CurrentMove() && input->GetState() != InputManager::State::BLOCKED)
            return "move " + std::to_string(movesPlayed) + " (" + move.DebugOutput() + ") was refused";
    }
    for (int waited = 0; driver->CurrentMove() || world->screens.menus->IsTransitioning(); ++waited) {
        if (waited > MAX_WAIT_FRAMES) return "the last move never ended";
        scene.Update(FRAME);
    }
    // The hint tutorial's level ends on the tutorial's own screen first; its OK leads to the level's result.
    std::string tutorialEnd;
    if (world->screens.menus->CurrentMenu() == world->results.hintTutorialCompleted) {
        tutorialEnd = "hint tutorial completed, ";
        if (std::string failure = TapButton(scene, queue, *world, "OkButton"); !failure.empty()) return failure;
    }
    if (!IsCompletionScreen(world->screens.menus->CurrentMenu())) {
        if (world->screens.menus->CurrentMenu() == world->screens.gameMenu)
            return "not completed after all " + std::to_string(movesPlayed) + " moves";
        return "ended on " + ScreenName(world->screens.menus->CurrentMenu()) + " after move " + std::to_string(movesPlayed);
    }
    std::string failure = GoOn(scene, queue, *world, seen);
    seen = tutorialEnd + seen;
    if (tutorialEnded) seen += ", hint tutorial's end on the way";
    return failure;
}

} // namespace

int RunAutoplay(const std::string& which, bool useDataFolder)
{
    std::vector<LevelId> levels;
    if (which == "all") {
        levels = ShippedLevels();
        if (levels.empty()) {
            std::fprintf(stderr, "meadowstep: no level files under %s\n",
                         (Engine::Resources::Root() / "Levels").string().c_str());
            return 1;
        }
    } else if (const auto name = ParseLevelName(which)) {
        levels.push_back(LevelId(name->first, name->second));
    } else {
        std::fprintf(stderr, "meadowstep: --autoplay takes P-L or all, not: %s\n", which.c_str());
        return 2;
    }

    // A run given --data-dir keeps its progress there, so that it can be inspected (and killed and checked).
    std::optional<ScratchDataFolder> data;
    if (!UseScratchUnlessGiven(useDataFolder, data, " for autoplay")) return 1;
    HeadlessBackEnds backEnds;
    bool allCompleted = true;
    for (const LevelId& id : levels) {
        int moves = 0;
        std::string failure, seen;
        try {
            failure = PlayLevel(id, moves, seen);
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (failure.empty()) {
            std::printf("%s completed in %d moves (%s)\n", id.DebugOutput().c_str(), moves, seen.c_str());
        } else {
            allCompleted = false;
            std::printf("%s FAILED: %s\n", id.DebugOutput().c_str(), failure.c_str());
        }
        std::fflush(stdout);
    }
    return allCompleted ? 0 : 1;
}

} // namespace App
