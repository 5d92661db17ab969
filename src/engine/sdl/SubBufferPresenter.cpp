/*
 * Finds the GLX call that copies part of the back buffer to the screen and keeps it with the
 * window's display and drawable. Open starts from Close and fills the fields only after its checks
 * have passed, so a window of another kind, or a build without X11, leaves the presenter
 * unavailable and Present does nothing.
 */
#include "engine/sdl/SubBufferPresenter.h"

#include <SDL.h>

#if defined(SDL_VIDEO_DRIVER_X11) && !defined(__EMSCRIPTEN__)
#include <SDL_syswm.h>

#include <cstring>
#define MEADOWSTEP_X11 1
#endif

namespace Engine::Sdl {

void SubBufferPresenter::Open(SDL_Window* window)
{
    Close();
#ifdef MEADOWSTEP_X11
    if (!window) return;
    SDL_SysWMinfo info;
    // SDL needs the caller's version in the structure before it fills it.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    using QueryExtensions = const char* (*)(Display*, int);
    auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    if (!query) return;
    Display* display = info.info.x11.display;
    const char* extensions = query(display, DefaultScreen(display));
    // Every name resolves to a stub under a dispatching GL library: the extension list says what is there.
    const char* name = "GLX_MESA_copy_sub_buffer";
    const std::size_t length = std::strlen(name);
    bool listed = false;
    // A match counts only as a whole word: a longer extension name that merely begins with this
    // one is passed over, and the search goes on behind it.
    for (const char* at = extensions; at && (at = std::strstr(at, name)) != nullptr; at += length)
        if ((at == extensions || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) listed = true;
    if (!listed) return;
    copy_ = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    display_ = display;
    drawable_ = static_cast<unsigned long>(info.info.x11.window);
#else
    (void)window;
#endif
}

void SubBufferPresenter::Close()
{
    copy_ = nullptr;
    display_ = nullptr;
    drawable_ = 0;
}

void SubBufferPresenter::Present(int x, int y, int width, int height) const
{
    if (copy_ && width > 0 && height > 0) copy_(display_, drawable_, x, y, width, height);
}

} // namespace Engine::Sdl
