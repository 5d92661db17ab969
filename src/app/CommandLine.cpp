#include "app/CommandLine.h"

#include "app/Autoplay.h"
#include "app/Headless.h"
#include "app/Options.h"
#include "app/desktop/RunDesktop.h"
#include "app/script/RunScript.h"
#include "engine/Error.h"
#include "engine/FileSystem.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "game/persistence/DumpProgress.h"

#include <cstdio>
#include <exception>
#include <filesystem>

namespace App {
namespace {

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
    if (!o.dataDir.empty()) {
        Engine::FileSystem::SetDataFolder(o.dataDir);
        Engine::Preferences::ResetShared(std::filesystem::path(o.dataDir) / "preferences.json");
    }
    if (o.dumpProgress) return Game::Persistence::DumpProgress();
    // Autoplay always runs headless: it checks the game, not the screen.
    if (!o.autoplay.empty()) return RunAutoplay(o.autoplay, !o.dataDir.empty());
    if (!o.script.empty()) return RunScript(o);
    if (o.headless) return RunHeadless(o);
    return RunDesktop(o);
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
