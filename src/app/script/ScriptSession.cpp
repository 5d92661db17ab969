/*
 * Turns a line of text into input events, frames and one JSON object, so that a script can drive
 * the game and read it back. Execute splits off the first word and passes the rest to the matching
 * command; a command answers with an error text, empty for success, which Execute turns into "ok"
 * and "error". Swipe, Tap and Key put events on the shared input queue and then run one frame
 * through the driver, while Click goes to the scene's buttons directly. State only reads. The game
 * and swipe commands work on game_.world, so the world has to exist before they run.
 */
#include "app/script/ScriptSession.h"

#include "framework/audio/Music.h"
#include "game/audio/GameFx.h"

#include "app/level/DailyPuzzle.h"
#include "app/desktop/DesktopGame.h"
#include "app/screens/notice/SaveNotice.h"
#include "app/desktop/DeveloperTools.h"
#include "framework/assets/Language.h"
#include "framework/assets/LanguageCache.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "framework/audio/Music.h"
#include "framework/data/Direction.h"
#include "framework/ui/KeyboardShortcuts.h"
#include "framework/ui/Menus.h"
#include "framework/ui/NamedButtons.h"
#include "framework/items/RegenerationTimer.h"
#include "game/guidance/BoardWatch.h"
#include "game/audio/GameFx.h"
#include "game/guidance/Pointer.h"
#include "game/guidance/Pointers.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/InputManager.h"
#include "game/levels/LevelReader.h"
#include "game/levels/LevelMovement.h"
#include "game/levels/MovesLeft.h"
#include "game/persistence/Progress.h"
#include "game/ui/hints/HintChoices.h"
#include "game/ui/hints/HintPanel.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/main/MainMenu.h"
#include "game/ui/hints/HintTutorial.h"
#include "game/ui/editor/EditorMenu.h"
#include "game/ui/editor/MyLevelsMenu.h"

#include <cctype>
#include <chrono>
#include <thread>
#include <cmath>
#include <cstdlib>
#include <charconv>
#include <sstream>

namespace App::Script {

namespace {

// 3600 frames, one minute of game time at 1/60 s a frame.
constexpr int MAX_IDLE_WAIT_FRAMES = 60 * 60;
// 216000 frames, one hour of game time.
constexpr int MAX_WAIT_FRAMES = 60 * 60 * 60;
// How far past the cell the finger travels, in cells: beyond every swipe threshold, short of the next cell.
constexpr float SWIPE_TRAVEL = 0.6f;

// Strips '\r' as well as blanks, because std::getline leaves it at the end of a line from a file
// with CRLF endings.
std::string Trim(const std::string& s)
{
    const auto begin = s.find_first_not_of(" \t\r");
    // A text of blanks alone ends here; substr would throw if it were given npos as its start.
    if (begin == std::string::npos) return {};
    const auto end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

// Accepts the text only when the number fills it: "12" passes, while "12a", " 12", "+12", an empty
// text and a value too large for int are refused. After a refusal out may still have been written
// ("12a" leaves 12), so callers must look at the return value first.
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
    // The direction pointer doubles as the switch between the two forms: with it the text must
    // have three parts, without it two.
    if (parts.size() != (direction ? 3u : 2u)) return false;
    if (!ParseInt(parts[0], x) || !ParseInt(parts[1], z)) return false;
    if (!direction) return true;
    // One letter in either case, compared with the first letter of each direction's name, so
    // "2,3,e" and "2,3,E" mean the same. The cast to unsigned char keeps toupper defined for
    // characters outside ASCII.
    for (const auto* d : Quillon::Data::Spatial::Direction::ALL)
        if (parts[2].size() == 1 && std::toupper(static_cast<unsigned char>(parts[2][0])) == d->name[0]) {
            *direction = d;
            return true;
        }
    return false;
}

// Splits at the first comma and leaves the rest to the second number. "2.4,3" gives 2.4 and 3; in
// "1,2,3" the second part is "2,3", where strtof stops at the comma and the point is refused.
bool ParsePoint(const std::string& text, float& x, float& z)
{
    const auto comma = text.find(',');
    if (comma == std::string::npos) return false;
    auto parse = [](const std::string& part, float& out) {
        const std::string t = Trim(part);
        // strtof converts nothing from an empty text and leaves end at its start, which the
        // comparison below would take for a complete number.
        if (t.empty()) return false;
        char* end = nullptr;
        out = std::strtof(t.c_str(), &end);
        // isfinite turns away "inf" and "nan", which strtof reads as valid numbers, and values
        // that overflow a float.
        return end == t.c_str() + t.size() && std::isfinite(out);
    };
    return parse(text.substr(0, comma), x) && parse(text.substr(comma + 1), z);
}

const char* InputName(Game::Levels::InputManager::State state)
{
    switch (state) {
    case Game::Levels::InputManager::State::IDLE: return "IDLE";
    case Game::Levels::InputManager::State::SWIPING: return "SWIPING";
    case Game::Levels::InputManager::State::BLOCKED: return "BLOCKED";
    }
    // Reached only by a value outside the cases above. With no default in the switch, a compiler
    // can warn when a new state has no name here.
    return "?";
}

} // namespace

// The game and the queue are held by reference and must outlive the session; the driver is moved
// in and belongs to it.
ScriptSession::ScriptSession(DesktopGame& game, Engine::InputQueue& queue, FrameDriver driver)
    : game_(game), queue_(queue), driver_(std::move(driver))
{
}

void ScriptSession::Frames(int n)
{
    for (int i = 0; i < n; ++i) driver_.frame();
}

// Builds the object afresh on each call. General keys are always present and use null, "" or false
// for nothing to report, whereas the developer, daily puzzle, editor and level list keys appear
// only when their part applies. A script should therefore test for those keys before reading them.
Engine::Json ScriptSession::State() const
{
    const Level::LevelScene& w = *game_.world;
    Engine::Json state = Engine::Json::object();
    const auto* menu = w.screens.menus ? w.screens.menus->CurrentMenu() : nullptr;
    state["screen"] = menu ? menu->GetSceneObject().Name() : "";
    state["transitioning"] = w.screens.menus && w.screens.menus->IsTransitioning();
    state["level"] = std::to_string(w.play.currentLevel->id.packNo) + "-" + std::to_string(w.play.currentLevel->id.levelNo);
    state["restarts"] = w.play.currentLevel->restarts;
    state["movesLeft"] = w.gameScreen.movesLeft->GetMovesLeft();
    state["coins"] = w.services.progress->GetCoins();
    state["savingFailing"] = w.services.progress->IsSavingFailing();
    state["videoHints"] = w.services.progress->videoHints.Remaining();
    state["input"] = InputName(w.play.inputManager->GetState());
    state["moving"] = w.play.levelMovement->CurrentMove() != nullptr;
    const Game::Guidance::Pointer* pointer = w.play.pointers->CurrentPointer();
    // All three conditions are needed: a pointer can exist without animating, or animate on an
    // object that is inactive in the hierarchy.
    state["pointerVisible"] = pointer && pointer->GetState() == Game::Guidance::Pointer::State::ANIMATING &&
                              pointer->GetSceneObject().ActiveInHierarchy();
    // The move the pointer shows, so that a session can follow a hint.
    const bool moveDue = state["pointerVisible"].get<bool>() && w.play.pointers->ForcedMovesRemaining();
    // The current move is asked for only while the pointer is visible and forced moves remain;
    // otherwise the key is null.
    state["pointerMove"] = moveDue ? Engine::Json(w.play.pointers->GetCurrentMove().DebugOutput()) : Engine::Json(nullptr);
    state["hintChoicesOpen"] = w.gameScreen.hintChoices && w.gameScreen.hintChoices->IsVisible();
    state["attentionArrow"] = w.gameScreen.hintPanel && w.gameScreen.hintPanel->CurrentAttentionArrow() != nullptr;
    const auto* tutorial = w.gameScreen.hintTutorial;
    const bool tutorialShowing = tutorial && tutorial->IsActive() && tutorial->InForeground();
    state["hintTutorialPage"] = tutorialShowing ? Engine::Json(w.gameScreen.hintTutorial->CurrentPage()) : Engine::Json(nullptr);
    const auto* refill = w.gameScreen.refillTimer;
    state["refillCountdown"] = refill && refill->IsActive() ? refill->Text() : std::string();
    state["deadEnd"] = w.screens.gameMenu && w.screens.gameMenu->DeadEndWarningShowing();
    state["hintSource"] = w.play.pointers->HintSource().empty() ? Engine::Json(nullptr) : Engine::Json(w.play.pointers->HintSource());
    // The sound: which piece the music plays, its switch and the two volumes.
    const auto* music = w.scene.FindComponent<Quillon::Audio::Music>();
    // Only the first audio source is looked at, and an empty list must not reach front().
    const Engine::AudioSource* musicSource =
        music && !music->AudioSources().empty() ? music->AudioSources().front().Get() : nullptr;
    state["music"] = musicSource && musicSource->score && musicSource->IsPlaying() ? musicSource->score->name : "";
    state["musicOn"] = music && music->IsEnabled();
    state["musicVolume"] = music ? music->VolumeLevel() : 0;
    state["fxOn"] = w.services.fx && w.services.fx->IsEnabled();
    state["fxVolume"] = w.services.fx ? w.services.fx->VolumeLevel() : 0;
    // A missing notice object and a notice that shows nothing both end as null in the output.
    const auto* noticeObject = w.scene.FindByName("SaveNotice");
    const auto* notice = noticeObject ? noticeObject->GetComponent<Screens::SaveNotice>() : nullptr;
    const std::string showing = notice ? notice->Showing() : std::string();
    state["notice"] = showing.empty() ? Engine::Json(nullptr) : Engine::Json(showing);
    state["buttons"] = Quillon::UI::Core::NamedButtons::ClickableNames(w.scene, w.screens.menus);
    state["timeScale"] = w.scene.TimeScale();
    state["language"] = Quillon::Assets::LanguageCache::GetLanguage().isoCode;
    if (const auto* tools = game_.developerTools) {
        state["developerNotice"] = tools->LastNotice();
        state["developerStats"] = tools->StatsShown();
        if (!tools->LastScreenshot().empty()) state["screenshotFile"] = tools->LastScreenshot();
    }
    // The day's puzzle, on the main menu and while it is played.
    if (const auto* daily = w.extraLevels.dailyPuzzle;
        daily && ((w.screens.mainMenu && menu == w.screens.mainMenu) || daily->Playing())) {
        state["dailyDate"] = Game::Daily::DateText(daily->Today());
        state["dailyStreak"] = daily->Streak();
        state["dailyPreparing"] = daily->Preparing();
        state["dailyPlaying"] = daily->Playing();
        // Left out until there is a time above zero, so a script never reads 0 as a result.
        if (daily->LastMilliseconds() > 0) state["dailyMilliseconds"] = daily->LastMilliseconds();
        if (!daily->Problem().empty()) state["dailyProblem"] = daily->Problem();
    }
    if (w.screens.editorMenu && menu == w.screens.editorMenu) {
        const auto& editor = *w.screens.editorMenu;
        const auto& verdict = editor.CurrentVerdict();
        state["verdict"] = Game::UI::Editor::Verdict::Name(verdict.kind);
        // The count is given only for a solvable board; null keeps a script from taking a leftover
        // number for an answer.
        state["verdictMoves"] = verdict.kind == Game::UI::Editor::Verdict::Kind::SOLVABLE ? Engine::Json(verdict.moves)
                                                                                       : Engine::Json(nullptr);
        state["verdictStates"] = verdict.states;
        state["verdictSolutions"] = verdict.solutions;
        state["verdictProblems"] = verdict.problems;
        if (!verdict.detail.empty()) state["verdictDetail"] = verdict.detail;
        // Indexed by the integer value of the editor's current tool, so the names must stay in the
        // enum's order and a new tool needs an entry here.
        static const char* const TOOLS[] = {"tile", "goal", "wall", "creature", "egg", "erase"};
        state["tool"] = TOOLS[int(editor.CurrentTool())];
        state["kind"] = int(editor.CurrentKind());
        state["theme"] = editor.Theme();
        state["editorLevel"] = editor.LevelName();
        state["editorNotice"] = editor.Notice();
        state["editorNoticeDetail"] = editor.NoticeDetail();
        state["board"] = Game::Levels::LevelReader::ToJson(editor.Board().ToBlueprint());
    }
    if (w.screens.myLevelsMenu && menu == w.screens.myLevelsMenu) {
        Engine::Json levels = Engine::Json::array();
        // Levels without a blueprint are listed too, with "playable" false, so that a script can
        // see their "problem" text.
        for (const auto& entry : w.screens.myLevelsMenu->Entries())
            levels.push_back({{"name", entry.name}, {"solved", entry.solved}, {"playable", entry.blueprint.has_value()},
                              {"problem", entry.problem}});
        state["myLevels"] = levels;
        state["pendingDelete"] = w.screens.myLevelsMenu->PendingDelete();
        state["editorNotice"] = w.screens.myLevelsMenu->Notice();
    }
    return state;
}

// "idle" runs frames until nothing is pending and reports how many it took; a number runs exactly
// that many and adds no "frames" key.
std::string ScriptSession::Wait(const std::string& argument, Engine::Json& result)
{
    const Level::LevelScene& w = *game_.world;
    if (argument == "idle") {
        int frames = 0;
        auto busy = [&w] {
            // The editor's verdict counts: a script reads it once the search is done.
            const auto* editor = w.screens.editorMenu;
            // An unsettled verdict holds up the wait only while the editor is the current menu; a
            // search left behind on another screen does not count.
            const bool judging = editor && w.screens.menus->CurrentMenu() == editor && !editor->VerdictSettled();
            return judging || w.play.levelMovement->CurrentMove() || w.screens.menus->IsTransitioning() ||
                   w.play.inputManager->GetState() == Game::Levels::InputManager::State::SWIPING;
        };
        // The answer about the board comes from a worker: idle includes having heard it, and one frame more for
        // the screen to show it.
        auto asking = [&w] {
            return (w.play.boardWatch && w.play.boardWatch->QuestionRunning()) ||
                   (w.extraLevels.dailyPuzzle && w.extraLevels.dailyPuzzle->Preparing());
        };
        // Real time is measured beside the frames because a worker does not run at the pace of the
        // frames: without a window, thousands of them can pass before it answers.
        const auto started = std::chrono::steady_clock::now();
        while (busy() || asking()) {
            // The frame limit applies only when no answer is outstanding; while one is, the 30
            // seconds below are the limit. Both run from the start of the wait.
            if (frames >= MAX_IDLE_WAIT_FRAMES && !asking()) return "still busy after " + std::to_string(frames) + " frames";
            if (asking() && std::chrono::steady_clock::now() - started > std::chrono::seconds(30))
                return "still asking about the board (or making the daily puzzle) after " + std::to_string(frames) + " frames";
            // Gives the worker time to run instead of burning through frames while it computes.
            if (asking()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            driver_.frame();
            ++frames;
        }
        // This extra frame is not counted: a game busy for 3 frames gets 4 and reports 3. A game
        // that is idle already runs none and reports 0.
        if (frames > 0) driver_.frame();
        result["frames"] = frames;
        return {};
    }
    int n = 0;
    // 0 is allowed and runs no frame.
    if (!ParseInt(argument, n) || n < 0 || n > MAX_WAIT_FRAMES)
        return "wait needs a number of frames (0 to " + std::to_string(MAX_WAIT_FRAMES) + ") or idle";
    Frames(n);
    return {};
}

// A swipe that moves nothing is still "ok"; "moveStarted" tells whether it had an effect.
std::string ScriptSession::Swipe(const std::string& argument, Engine::Json& result)
{
    int x = 0, z = 0;
    const Quillon::Data::Spatial::Direction* d = nullptr;
    if (!ParseCell(argument, x, z, &d)) return "swipe needs X,Z,D with D one of N, E, S, W";
    const Level::LevelScene& w = *game_.world;
    const glm::vec3 from(float(x), 0.0f, float(z));
    // For cell 2,3 and a direction of x = 1, z = 0 the finger goes from (2, 0, 3) to (2.6, 0, 3).
    const glm::vec3 to = from + glm::vec3(float(d->x), 0.0f, float(d->z)) * SWIPE_TRAVEL;
    // Both values are taken before the input is queued, so that a move already playing is not
    // mistaken for one this swipe started.
    const auto* before = w.play.levelMovement->CurrentMove();
    const int movesBefore = w.gameScreen.movesLeft->GetMovesLeft();
    // The whole gesture is queued before the frame runs, and its points are all projected from the
    // same view of the world.
    queue_.PointerDown(w.WorldToScreen(from));
    queue_.PointerMove(w.WorldToScreen(to));
    queue_.PointerUp(w.WorldToScreen(to));
    driver_.frame();
    const auto* after = w.play.levelMovement->CurrentMove();
    // A move that ends at once (blocked by a wall) still counts as started when the counter went down.
    result["moveStarted"] = (after && after != before) || w.gameScreen.movesLeft->GetMovesLeft() < movesBefore;
    return {};
}

std::string ScriptSession::Tap(const std::string& argument)
{
    // Whole cells, or a point between them ("2.4,3": near the edge east of cell 2,3, for the editor's walls).
    float x = 0.0f, z = 0.0f;
    if (!ParsePoint(argument, x, z)) return "tap needs X,Z";
    const glm::vec2 at = game_.world->WorldToScreen(glm::vec3(x, 0.0f, z));
    // Down and up share one point, so there is no travel that could make the tap a swipe.
    queue_.PointerDown(at);
    queue_.PointerUp(at);
    driver_.frame();
    return {};
}

std::string ScriptSession::Click(const std::string& argument)
{
    if (argument.empty()) return "click needs a button name";
    const Level::LevelScene& w = *game_.world;
    // The click does not pass through the input queue. A refused one returns before the frame,
    // leaving the game where it was.
    std::string error = Quillon::UI::Core::NamedButtons::Click(w.scene, w.screens.menus, argument);
    if (!error.empty()) return error;
    driver_.frame();
    return {};
}

std::string ScriptSession::Key(const std::string& argument)
{
    const auto key = Quillon::UI::Core::ParseKeyName(argument);
    // An unknown name is refused before anything is queued, and no frame runs.
    if (!key) return "unknown key '" + argument + "'";
    queue_.Push(*key);
    driver_.frame();
    return {};
}

Engine::Json ScriptSession::Execute(const std::string& rawLine, int lineNumber)
{
    const std::string line = Trim(rawLine);
    // Becomes a JSON null, which Run skips. '#' marks a comment only at the start of a line: "wait
    // 5 # pause" passes "5 # pause" to Wait, which refuses it.
    if (line.empty() || line[0] == '#') return nullptr;
    const auto space = line.find_first_of(" \t");
    const std::string command = line.substr(0, space);
    // Everything after the first blank is one argument, so button and file names may contain
    // blanks themselves.
    const std::string argument = space == std::string::npos ? std::string() : Trim(line.substr(space + 1));

    Engine::Json result = Engine::Json::object();
    result["line"] = lineNumber;
    result["command"] = line;
    std::string error;
    // Wait and Swipe also receive the result, to add keys of their own beside "ok".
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

// A refused command makes the return value false but the script goes on; only an exception ends it
// early.
bool ScriptSession::Run(std::istream& in, std::ostream& out)
{
    bool allOk = true;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counts blank and comment lines too, so "line" in the output matches the script as an
        // editor shows it.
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
        // std::endl flushes, so a program reading through a pipe gets each answer before the next
        // command runs.
        out << result.dump() << std::endl;
    }
    return allOk;
}

} // namespace App::Script
