#pragma once
#include "engine/sdl/SubBufferPresenter.h"
#include "engine/sdl/WindowPlacement.h"

#include <string>
#include <vector>

struct SDL_Window;

namespace Engine::Sdl {

struct WindowOptions {
    std::string title = "Meadowstep";
    // A phone held upright, at first start.
    int width = 600;
    int height = 1000;
    bool fullscreen = false;
    // Where it stood last time; without a position the window opens in the middle of the main display. Size
    // and position are fitted to the displays there are when it opens.
    int x = 0;
    int y = 0;
    bool hasPosition = false;
    // A remembered size and place is fitted to the displays there are now (one may have gone, or shrunk); an
    // asked-for size is taken as it is.
    bool fitToDisplays = false;
    // The smallest size the player may drag it to.
    int minimumWidth = 0;
    int minimumHeight = 0;
    // A PNG shown as the window's icon; none when empty or unreadable.
    std::string iconPath;
    bool resizable = true;
    // Multisampling samples; falls back to none where the display offers none.
    int multisamples = 4;
    bool vsync = true;
    // SDL falls back to an invisible off-screen display when there is no real one. Fine for screenshots and
    // tests; an interactive run refuses it, since nobody could see or close the window.
    bool allowOffscreen = false;
};

// The SDL window with its OpenGL 3.3 core context. Owns SDL's video subsystem while open.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False (with the reason in error) when no display can be opened or no 3.3 core context is available.
    bool Open(const WindowOptions& options, std::string* error = nullptr);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }

    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }
    bool IsFullscreen() const;
    void SetVsync(bool vsync);
    // Window size in screen coordinates (ignored in full screen).
    void SetSize(int width, int height);
    void Swap();
    // Whether a part of the back buffer can go to the screen on its own (PresentPart), leaving the back buffer
    // as it is; rows from the bottom.
    bool CanPresentParts() const { return presenter_.Available(); }
    void PresentPart(int x, int y, int width, int height) { presenter_.Present(x, y, width, height); }

    // The frame buffer in pixels (larger than the window's own size on high-density screens).
    int DrawableWidth() const;
    int DrawableHeight() const;
    // The window in screen coordinates, as mouse events report them.
    int Width() const;
    int Height() const;
    // The window's place as the player left it: its size and position out of full screen (kept up to date by
    // TrackPlacement) and whether it is in full screen now.
    WindowPlacement Placement() const;
    // Notes the current size and position while the window is neither in full screen nor maximised nor
    // minimised; the desktop loop calls it after every batch of events.
    void TrackPlacement();
    // The usable areas of the connected displays (needs the video subsystem, so an open window).
    static std::vector<DisplayArea> Displays();
    int Multisamples() const { return samples_; }
    const std::string& RendererName() const { return rendererName_; }

    SDL_Window* Handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int samples_ = 0;
    bool videoStarted_ = false;
    std::string rendererName_;
    WindowPlacement normal_;
    SubBufferPresenter presenter_;
};

} // namespace Engine::Sdl
