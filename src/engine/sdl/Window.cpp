/*
 * Opens an SDL window with an OpenGL context and remembers its windowed place while it fills the
 * screen. Open starts video, fits the placement, tries for a context and loads the OpenGL
 * functions, in that order, since each step needs the one before; a failure on the way goes
 * through Close, which undoes whatever was reached. TrackPlacement, SetFullscreen and Placement
 * share normal_, the last place held as an ordinary window. Without a window the size getters
 * return 0.
 */
#include "engine/sdl/Window.h"

#include "engine/Log.h"
#include "engine/sdl/GlFunctions.h"
#include "engine/sdl/Screenshot.h"

#include <SDL.h>

namespace Engine::Sdl {
namespace {
// SDL reads these attributes when it creates the window and context, so they must be set before
// both. The reset keeps a second attempt from inheriting anything from the first.
void SetContextAttributes(int samples)
{
    SDL_GL_ResetAttributes();
#ifdef __EMSCRIPTEN__
    // WebGL 2: the shaders get the matching version line when they compile.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
}
void SetIcon(SDL_Window* window, const std::string& path)
{
    if (path.empty()) return;
    Pixels icon;
    std::string why;
    if (!ReadPng(path, icon, &why)) {
        Log::Warning("Display - no window icon: " + path + ": " + why);
        return;
    }
    // The surface borrows the pixels instead of copying them, so icon must outlive it. A row is
    // width * 4 bytes: 256 for an icon 64 pixels wide.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}
} // namespace

std::vector<DisplayArea> Window::Displays()
{
    std::vector<DisplayArea> areas;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r;
        // The full bounds serve when the usable ones cannot be read. A display that gives neither
        // is left out, so an index in the list may differ from SDL's.
        if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) continue;
        if (r.w > 0 && r.h > 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

WindowPlacement Window::Placement() const
{
    WindowPlacement p = normal_;
    p.fullscreen = IsFullscreen();
    return p;
}

void Window::TrackPlacement()
{
    if (!window_) return;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    // In these states the window's bounds are not the ones to return to, so the last ordinary
    // place is kept.
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
    SDL_GetWindowPosition(window_, &normal_.x, &normal_.y);
    // The position asked for when a window opens or moves is its frame's, and the one read back is its inside's:
    // without taking the window manager's frame off, the window would creep by the frame on every start.
    int top = 0, left = 0, bottom = 0, right = 0;
    // An inside at 108, 130 with a frame 8 wide on the left and 30 high on top is stored as 100,
    // 100.
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) {
        normal_.x -= left;
        normal_.y -= top;
    }
    SDL_GetWindowSize(window_, &normal_.width, &normal_.height);
    normal_.hasPosition = true;
}

Window::~Window() { Close(); }

bool Window::Open(const WindowOptions& options, std::string* error)
{
    Close();
    // The click that brings the window to the front is a click in the game as well, not swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("No display: ") + SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!options.allowOffscreen && driver && std::string(driver) == "offscreen") {
        if (error) *error = "No display (only the off-screen driver is available)";
        Close();
        return false;
    }
    WindowPlacement wanted{options.x, options.y, options.width, options.height, options.hasPosition, options.fullscreen};
    if (options.fitToDisplays) wanted = ClampToDisplays(wanted, Displays(), options.minimumWidth, options.minimumHeight);
    // The test is on the options, so a window without a remembered position is centred whatever x
    // and y the fitting produced.
    const int x = options.hasPosition ? wanted.x : int(SDL_WINDOWPOS_CENTERED);
    const int y = options.hasPosition ? wanted.y : int(SDL_WINDOWPOS_CENTERED);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Try with multisampling first; many virtual displays offer no such visual, so fall back quietly.
    for (int samples : {options.multisamples, 0}) {
        // With 4 samples asked for, the tries are 4, then 0. A negative count goes straight to 0,
        // and a count of 0 is tried once, because the break at the end of the loop stops a repeat.
        if (samples < 0) continue;
        SetContextAttributes(samples);
        window_ = SDL_CreateWindow(options.title.c_str(), x, y, wanted.width, wanted.height, flags);
        if (!window_) continue;
        context_ = SDL_GL_CreateContext(window_);
        if (context_) {
            samples_ = samples;
            break;
        }
        // The sample count is part of the window's pixel format, so the next try needs a new
        // window as well as a new context.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        if (samples == 0) break;
    }
    if (!window_ || !context_) {
        // The reason is read before Close, whose own SDL calls could replace it.
        if (error) *error = std::string("No OpenGL 3.3 core context: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    if (options.minimumWidth > 0 && options.minimumHeight > 0)
        SDL_SetWindowMinimumSize(window_, options.minimumWidth, options.minimumHeight);
    SetIcon(window_, options.iconPath);
    // Seeds the place to return to. A window opened in full screen gets nothing from
    // TrackPlacement, so leaving full screen falls back on this size.
    normal_ = wanted;
    normal_.fullscreen = false;
    TrackPlacement();
    const char* missing = nullptr;
    // The context is already current here, and the Gl calls below need the functions this loads.
    if (!Gl::Load(&missing)) {
        if (error) *error = std::string("OpenGL function missing: ") + (missing ? missing : "?");
        Close();
        return false;
    }
    // The driver may grant a different count from the one asked for, so samples_ takes what the
    // context reports.
    int buffers = 0, samples = 0;
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLEBUFFERS, &buffers);
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
    samples_ = buffers > 0 ? samples : 0;
#ifndef __EMSCRIPTEN__
    // WebGL multisamples whenever the context has samples and has no such switch.
    if (samples_ > 0) Gl::Enable(GL_MULTISAMPLE);
#endif
    const GLubyte* renderer = Gl::GetString(GL_RENDERER);
    rendererName_ = renderer ? reinterpret_cast<const char*>(renderer) : "";
    SetVsync(options.vsync);
    presenter_.Open(window_);
    Log::Info("Display - " + std::string(driver ? driver : "?") + " video, OpenGL renderer " + rendererName_ + ", "
        + std::to_string(samples_) + " samples");
    return true;
}

// Works from any state, including a half-finished Open or a second call, as the handles are tested
// and then cleared. The order matters: the context goes before its window, and video goes last.
// normal_ is kept, so Placement still answers afterwards.
void Window::Close()
{
    presenter_.Close();
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
    samples_ = 0;
}

void Window::SetFullscreen(bool fullscreen)
{
    if (!window_ || fullscreen == IsFullscreen()) return;
    // Has to come before the switch, since TrackPlacement ignores a window in full screen.
    if (fullscreen) TrackPlacement();
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Back to the window the player had, not to whatever size the display was filled at (without a window
    // manager nobody else restores it).
    if (!fullscreen && normal_.width > 0 && normal_.height > 0) {
        SDL_SetWindowSize(window_, normal_.width, normal_.height);
        if (normal_.hasPosition) SDL_SetWindowPosition(window_, normal_.x, normal_.y);
    }
}

bool Window::IsFullscreen() const
{
    // The desktop flag includes the bit of plain full screen, so either kind counts.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// The swap interval belongs to the current context, so Open calls this only once it has one.
void Window::SetVsync([[maybe_unused]] bool vsync)
{
#ifdef __EMSCRIPTEN__
    // The page's frames follow the browser's animation frames; a swap interval would replace them with timers.
    return;
#endif
    // Adaptive vsync first, then plain; a display without either simply runs unsynchronised.
    if (vsync && SDL_GL_SetSwapInterval(-1) == 0) return;
    // Reached with vsync off, or when the adaptive interval of -1 was refused.
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
}

void Window::SetSize(int width, int height)
{
    if (window_ && width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
}

void Window::Swap()
{
    if (window_) SDL_GL_SwapWindow(window_);
}

// Pixels, for viewports: a window 600 wide on a display of double density gives 1200 here and 600
// from Width.
int Window::DrawableWidth() const
{
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::DrawableHeight() const
{
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

int Window::Width() const
{
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int Window::Height() const
{
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return h;
}

} // namespace Engine::Sdl
