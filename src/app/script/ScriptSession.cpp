#include "app/script/ScriptSession.h"

#include "app/desktop/DesktopGame.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "framework/data/Direction.h"
#include "framework/ui/KeyboardShortcuts.h"
#include "framework/ui/Menus.h"
#include "framework/ui/NamedButtons.h"
#include "framework/items/RegenerationTimer.h"
#include "game/guidance/Pointer.h"
#include "game/guidance/Pointers.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/InputManager.h"
#include "game/levels/LevelMovement.h"
#include "game/levels/MovesLeft.h"
#include "game/persistence/Progress.h"
#include "game/ui/hints/HintChoices.h"
#include "game/ui/hints/HintPanel.h"
#include "game/ui/hints/HintTutorial.h"

#include <cctype>
#include <charconv>
#include <sstream>

namespace App::Script {

namespace {

constexpr int MAX_IDLE_WAIT_FRAMES = 60 * 60;
constexpr int MAX_WAIT_FRAMES = 60 * 60 * 60;
// How far past the cell the finger travels, in cells: beyond every swipe threshold, short of the next cell.
constexpr float SWIPE_TRAVEL = 0.6f;

std::string Trim(const std::string& s)
{
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    const auto end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

bool ParseInt(const std::string& text, int& out)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "X,Z" or "X,Z,D"; the direction is null when not asked for.
bool ParseCell(const std::string& text, int& x, int& z, const Quillon::Data::Spatial::Direction** direction)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');) parts.push_back(Trim(part));
    if (parts.size() != (direction ? 3u : 2u)) return false;
    if (!ParseInt(parts[0], x) || !ParseInt(parts[1], z)) return false;
    if (!direction) return true;
    for (const auto* d : Quillon::Data::Spatial::Direction::ALL)
        if (parts[2].size() == 1 && std::toupper(static_cast<unsigned char>(parts[2][0])) == d->name[0]) {
            *direction = d;
            return true;
        }
    return false;
}

const char* InputName(Game::Levels::InputManager::State state)
{
    switch (state) {
    case Game::Levels::InputManager::State::IDLE: return "IDLE";
    case Game::Levels::InputManager::State::SWIPING: return "SWIPING";
    case Game::Levels::InputManager::State::BLOCKED: return "BLOCKED";
    }
    return "?";
}

} // namespace

ScriptSession::ScriptSession(DesktopGame& game, Engine::InputQueue& queue, FrameDriver driver)
    : game_(game), queue_(queue), driver_(std::move(driver))
{
}

void ScriptSession::Frames(int n)
{
    for (int i = 0; i < n; ++i) driver_.frame();
}

Engine::Json ScriptSession::State() const
{
    const Level::LevelScene& w = *game_.world;
    Engine::Json state = Engine::Json::object();
    const auto* menu = w.menus ? w.menus->CurrentMenu() : nullptr;
    state["screen"] = menu ? menu->GetSceneObject().Name() : "";
    state["transitioning"] = w.menus && w.menus->IsTransitioning();
    state["level"] = std::to_string(w.currentLevel->id.packNo) + "-" + std::to_string(w.currentLevel->id.levelNo);
    state["restarts"] = w.currentLevel->restarts;
    state["movesLeft"] = w.movesLeft->GetMovesLeft();
    state["coins"] = w.progress->GetCoins();
    state["savingFailing"] = w.progress->IsSavingFailing();
    state["videoHints"] = w.progress->videoHints.Remaining();
    state["input"] = InputName(w.inputManager->GetState());
    state["moving"] = w.levelMovement->CurrentMove() != nullptr;
    const Game::Guidance::Pointer* pointer = w.pointers->CurrentPointer();
    state["pointerVisible"] = pointer && pointer->GetState() == Game::Guidance::Pointer::State::ANIMATING &&
                              pointer->GetSceneObject().ActiveInHierarchy();
    state["hintChoicesOpen"] = w.gameScreen.hintChoices && w.gameScreen.hintChoices->IsVisible();
    state["attentionArrow"] = w.hintPanel && w.hintPanel->CurrentAttentionArrow() != nullptr;
    const bool tutorialShowing = w.hintTutorial && w.hintTutorial->IsActive() && w.hintTutorial->InForeground();
    state["hintTutorialPage"] = tutorialShowing ? Engine::Json(w.hintTutorial->CurrentPage()) : Engine::Json(nullptr);
    const auto* refill = w.gameScreen.refillTimer;
    state["refillCountdown"] = refill && refill->IsActive() ? refill->Text() : std::string();
    state["buttons"] = Quillon::UI::Core::NamedButtons::ClickableNames(w.scene, w.menus);
    return state;
}

std::string ScriptSession::Wait(const std::string& argument, Engine::Json& result)
{
    const Level::LevelScene& w = *game_.world;
    if (argument == "idle") {
        int frames = 0;
        auto busy = [&w] {
            return w.levelMovement->CurrentMove() || w.menus->IsTransitioning() ||
                   w.inputManager->GetState() == Game::Levels::InputManager::State::SWIPING;
        };
        while (busy()) {
            if (frames >= MAX_IDLE_WAIT_FRAMES) return "still busy after " + std::to_string(frames) + " frames";
            driver_.frame();
            ++frames;
        }
        result["frames"] = frames;
        return {};
    }
    int n = 0;
    if (!ParseInt(argument, n) || n < 0 || n > MAX_WAIT_FRAMES)
        return "wait needs a number of frames (0 to " + std::to_string(MAX_WAIT_FRAMES) + ") or idle";
    Frames(n);
    return {};
}

std::string ScriptSession::Swipe(const std::string& argument, Engine::Json& result)
{
    int x = 0, z = 0;
    const Quillon::Data::Spatial::Direction* d = nullptr;
    if (!ParseCell(argument, x, z, &d)) return "swipe needs X,Z,D with D one of N, E, S, W";
    const Level::LevelScene& w = *game_.world;
    const glm::vec3 from(float(x), 0.0f, float(z));
    const glm::vec3 to = from + glm::vec3(float(d->x), 0.0f, float(d->z)) * SWIPE_TRAVEL;
    const auto* before = w.levelMovement->CurrentMove();
    const int movesBefore = w.movesLeft->GetMovesLeft();
    queue_.PointerDown(w.WorldToScreen(from));
    queue_.PointerMove(w.WorldToScreen(to));
    queue_.PointerUp(w.WorldToScreen(to));
    driver_.frame();
    const auto* after = w.levelMovement->CurrentMove();
    // A move that ends at once (blocked by a wall) still counts as started when the counter went down.
    result["moveStarted"] = (after && after != before) || w.movesLeft->GetMovesLeft() < movesBefore;
    return {};
}

std::string ScriptSession::Tap(const std::string& argument)
{
    int x = 0, z = 0;
    if (!ParseCell(argument, x, z, nullptr)) return "tap needs X,Z";
    const glm::vec2 at = game_.world->WorldToScreen(glm::vec3(float(x), 0.0f, float(z)));
    queue_.PointerDown(at);
    queue_.PointerUp(at);
    driver_.frame();
    return {};
}

std::string ScriptSession::Click(const std::string& argument)
{
    if (argument.empty()) return "click needs a button name";
    const Level::LevelScene& w = *game_.world;
    std::string error = Quillon::UI::Core::NamedButtons::Click(w.scene, w.menus, argument);
    if (!error.empty()) return error;
    driver_.frame();
    return {};
}

std::string ScriptSession::Key(const std::string& argument)
{
    const auto key = Quillon::UI::Core::ParseKeyName(argument);
    if (!key) return "unknown key '" + argument + "'";
    queue_.Push(*key);
    driver_.frame();
    return {};
}

Engine::Json ScriptSession::Execute(const std::string& rawLine, int lineNumber)
{
    const std::string line = Trim(rawLine);
    if (line.empty() || line[0] == '#') return nullptr;
    const auto space = line.find_first_of(" \t");
    const std::string command = line.substr(0, space);
    const std::string argument = space == std::string::npos ? std::string() : Trim(line.substr(space + 1));

    Engine::Json result = Engine::Json::object();
    result["line"] = lineNumber;
    result["command"] = line;
    std::string error;
    if (command == "wait") error = Wait(argument, result);
    else if (command == "swipe") error = Swipe(argument, result);
    else if (command == "tap") error = Tap(argument);
    else if (command == "click") error = Click(argument);
    else if (command == "key") error = Key(argument);
    else if (command == "state") {
        if (!argument.empty()) error = "state takes no argument";
        else result["state"] = State();
    } else if (command == "screenshot") {
        if (argument.empty()) error = "screenshot needs a file name";
        else if (!driver_.screenshot) error = "screenshot needs a window: run the script without --headless";
        else error = driver_.screenshot(argument);
    } else {
        error = "unknown command '" + command + "' (wait, swipe, tap, click, key, state, screenshot)";
    }
    result["ok"] = error.empty();
    if (!error.empty()) result["error"] = error;
    return result;
}

bool ScriptSession::Run(std::istream& in, std::ostream& out)
{
    bool allOk = true;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        Engine::Json result;
        try {
            result = Execute(line, number);
        } catch (const std::exception& e) {
            // A fault of the game itself: report it on the line that caused it and stop, the state is unknown.
            result = {{"line", number}, {"command", Trim(line)}, {"ok", false}, {"error", std::string("the game failed: ") + e.what()}};
            out << result.dump() << std::endl;
            return false;
        }
        if (result.is_null()) continue;
        allOk = allOk && result["ok"].get<bool>();
        out << result.dump() << std::endl;
    }
    return allOk;
}

} // namespace App::Script
