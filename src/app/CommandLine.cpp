#include "app/CommandLine.h"

#include "app/Autoplay.h"
#include "app/Headless.h"
#include "app/Options.h"
#include "app/desktop/Portrait.h"
#include "app/desktop/RunDesktop.h"
#include "app/script/RunScript.h"
#include "engine/DataFolderLock.h"
#include "app/web/RunWeb.h"
#include "engine/Error.h"
#include "engine/FileSystem.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/services/AnalyticsService.h"
#include "framework/tracking/AnalyticsLog.h"
#include "game/daily/Date.h"
#include "game/persistence/DumpProgress.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

namespace App {
namespace {

// A missing file gives an empty object, so each setting falls back to its default. Parsing runs
// with exceptions off and marks bad text as discarded; that, or a root such as [1], becomes a
// DataError.
Engine::Json AppConfig()
{
    const auto text = Engine::Resources::LoadText("config/app.json");
    if (!text) return Engine::Json::object();
    Engine::Json json = Engine::Json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw Engine::DataError("config/app.json: not a JSON object");
    return json;
}

bool AnalyticsSwitchedOn()
{
    const Engine::Json json = AppConfig();
    const auto it = json.find("analytics");
    if (it == json.end()) return true;
    if (!it->is_boolean()) throw Engine::DataError("config/app.json: \"analytics\" must be true or false");
    return it->get<bool>();
}

std::uintmax_t AnalyticsMaxBytes()
{
    const Engine::Json json = AppConfig();
    const auto it = json.find("analyticsMaxBytes");
    if (it == json.end()) return 1024 * 1024;
    // The type test comes first, so the range test sees unsigned numbers only: -5, 2048.5 and
    // "2048" stop at the first, 1023 at the second.
    if (!it->is_number_unsigned() || it->get<std::uintmax_t>() < 1024)
        throw Engine::DataError("config/app.json: \"analyticsMaxBytes\" must be a whole number of at least 1024");
    return it->get<std::uintmax_t>();
}

// A second copy on one folder would overwrite, at its next save, everything the first did since. It runs on
// without touching the folder, under the notice that nothing is being saved: the player sees why in the game's
// own window and language, and the copy that holds the folder loses nothing.
void HoldBackFolder(const Engine::DataFolderLock& lock)
{
    std::string message = "the game is already running with the data folder " +
                          Engine::FileSystem::DataFolder().string();
    if (lock.HolderPid() > 0) message += " (process " + std::to_string(lock.HolderPid()) + ")";
    message += "; this copy saves nothing";
    Engine::FileSystem::HoldBackWrites(message);
    Engine::Log::Write(Engine::Log::Level::ERROR, Engine::Log::PROGRESS, message);
}

int Run(const Options& o)
{
    if (!o.resources.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(std::filesystem::path(o.resources) / "Levels", ec)) {
            std::fprintf(stderr, "meadowstep: --resources %s: no Levels folder there\n", o.resources.c_str());
            return 2;
        }
        Engine::Resources::SetRoot(o.resources);
    }
    if (!o.dataDir.empty()) Engine::FileSystem::SetDataFolder(o.dataDir);
    const bool scratch = o.dataDir.empty() && (o.headless || !o.screenshot.empty() || o.profile || !o.autoplay.empty() ||
                                               !o.script.empty() || !o.portrait.empty());
    if (!scratch && Engine::FileSystem::DataFolder().empty()) {
        std::fputs("meadowstep: no home folder to keep progress in (HOME is not set and the account has none); "
                   "give one with --data-dir\n", stderr);
        return 2;
    }
    // Reading only: it may look at a folder that a running game holds.
    if (o.dumpProgress) return Game::Persistence::DumpProgress();
    // Runs that work in a scratch folder of their own need no lock and keep no play log.
    const bool ownFolder = !scratch;
    std::unique_ptr<Engine::DataFolderLock> lock;
    if (ownFolder) {
        // Before anything in the folder is read: reading may set damaged files aside.
        lock = std::make_unique<Engine::DataFolderLock>(Engine::FileSystem::DataFolder());
        if (lock->Result() == Engine::DataFolderLock::Outcome::BUSY) HoldBackFolder(*lock);
    }
    if (!o.dataDir.empty()) Engine::Preferences::ResetShared(std::filesystem::path(o.dataDir) / "preferences.json");
    if (!o.dailyDate.empty()) Game::Daily::FixToday(Game::Daily::ParseDate(o.dailyDate));
    if (o.seed != 0) Engine::Random::SeedShared(o.seed);
    // The local play log, in the data folder of the run: the player's own, or the one given.
    std::unique_ptr<Quillon::Tracking::AnalyticsLog> analytics;
    const bool folderHeldBack = !Engine::FileSystem::HeldBackReason().empty();
    if (!o.noAnalytics && ownFolder && !folderHeldBack && AnalyticsSwitchedOn()) {
        analytics = std::make_unique<Quillon::Tracking::AnalyticsLog>(
            Engine::FileSystem::DataFolder() / "analytics.jsonl", AnalyticsMaxBytes());
        Engine::Services::AnalyticsService::Install(analytics.get());
    }
    struct Uninstall {
        ~Uninstall()
        {
            Engine::Services::AnalyticsService::Install(nullptr);
            Engine::FileSystem::HoldBackWrites({});
        }
    } uninstall;
    // Autoplay always runs headless: it checks the game, not the screen.
    if (!o.autoplay.empty()) return RunAutoplay(o.autoplay, !o.dataDir.empty());
    if (!o.portrait.empty()) return Desktop::RunPortrait(o);
    if (!o.script.empty()) return RunScript(o);
    if (o.headless) return RunHeadless(o);
#ifdef __EMSCRIPTEN__
    return RunWeb(o);
#else
    return RunDesktop(o);
#endif
}

} // namespace

int RunMain(int argc, char** argv)
{
    ParseResult parsed = ParseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "meadowstep: %s\n", parsed.error.c_str());
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("meadowstep %s\n", MEADOWSTEP_VERSION);
        return 0;
    }
    try {
        return Run(o);
    } catch (const Engine::DataError& e) {
        // Bad shipped data or a bad setting: say what and where, never a stack trace.
        std::fprintf(stderr, "meadowstep: %s\n", e.what());
        return 1;
    } catch (const std::filesystem::filesystem_error& e) {
        // A folder of the environment that is missing or not a folder (TMPDIR, --data-dir).
        std::fprintf(stderr, "meadowstep: %s\n", e.what());
        return 1;
    }
}

} // namespace App
