/*
 * Starts the opener program as a child process and keeps its process id until a later launch or
 * the destructor collects its exit, so finished children do not pile up as zombies.
 */
#include "app/desktop/XdgLinkOpener.h"

#include "engine/Log.h"
#include "engine/sdl/DesktopApp.h"
#include "framework/externals/External.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace App::Desktop {

XdgLinkOpener::~XdgLinkOpener()
{
    // An opener that is still running is left to finish on its own; only the finished ones are collected.
    Reap();
}

void XdgLinkOpener::Reap()
{
    // With WNOHANG, waitpid gives 0 while the child runs; its id (finished) or -1 (nothing to wait
    // for) drops the entry.
    std::erase_if(children_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool XdgLinkOpener::Launch(const std::string& address)
{
    Reap();
    std::string program = program_;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself and does not report through errno.
    if (error != 0) {
        Engine::Log::Warning("External - cannot start " + program_ + ": " + std::strerror(error));
        return false;
    }
    children_.push_back(int(pid));
    return true;
}

void ReturnFromLinksOnFocus(Engine::Sdl::DesktopApp& app)
{
    app.onApplicationPause = [](bool paused) {
        if (auto* external = Quillon::Externals::External::Instance) external->OnApplicationPause(paused);
    };
}

} // namespace App::Desktop
