/*
 * Calls from the game into the page's JavaScript, with empty bodies on other builds so that
 * callers need no conditionals.
 */
#include "engine/sdl/WebPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine::Sdl {

#ifdef __EMSCRIPTEN__
void TellPage(const char* callback)
{
    EM_ASM({
        var f = Module[UTF8ToString($0)];
        if (f) f();
    }, callback);
}

void TellPageFailed(const std::string& message)
{
    EM_ASM({ if (Module.meadowFailed) Module.meadowFailed(UTF8ToString($0)); }, message.c_str());
}

// Emscripten leaves this call by throwing, so statements after it do not run.
void RunPageLoop(void (*frame)()) { emscripten_set_main_loop(frame, 0, 1); }
#else
void TellPage(const char*) {}
void TellPageFailed(const std::string&) {}
void RunPageLoop(void (*)()) {}
#endif

} // namespace Engine::Sdl
