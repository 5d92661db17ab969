#pragma once

struct SDL_Window;

namespace Engine::Sdl {

// Puts parts of the back buffer on screen without swapping, where the window system can (an X11 window whose
// GL offers GLX_MESA_copy_sub_buffer). The back buffer keeps what it holds, so a frame at rest can be drawn
// there in parts and only those parts sent to the screen.
class SubBufferPresenter {
public:
    // Looks the window's display up; Available() says whether it worked.
    void Open(SDL_Window* window);
    void Close();
    bool Available() const { return copy_ != nullptr; }
    // A rectangle of the back buffer to the screen, rows from the bottom as GL counts them.
    void Present(int x, int y, int width, int height) const;

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    CopySubBuffer copy_ = nullptr;
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
};

} // namespace Engine::Sdl
