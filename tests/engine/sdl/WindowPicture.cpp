#include "WindowPicture.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#endif

#include <bit>

namespace Engine::Sdl {

std::optional<Pixels> WindowPicture(SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    // The X library is SDL's already; it is looked up rather than linked.
    static void* x11 = SDL_LoadObject("libX11.so.6");
    using GetImage = XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int);
    auto getImage = x11 ? reinterpret_cast<GetImage>(SDL_LoadFunction(x11, "XGetImage")) : nullptr;
    if (!getImage) return std::nullopt;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    XImage* image = getImage(info.info.x11.display, info.info.x11.window, 0, 0, unsigned(w), unsigned(h), ~0UL, ZPixmap);
    if (!image) return std::nullopt;
    Pixels p;
    p.width = w;
    p.height = h;
    p.rgba.resize(std::size_t(w) * std::size_t(h) * 4);
    auto channel = [](unsigned long pixel, unsigned long mask) {
        return std::uint8_t((pixel & mask) >> std::countr_zero(mask));
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            std::uint8_t* px = &p.rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            px[0] = channel(pixel, image->red_mask);
            px[1] = channel(pixel, image->green_mask);
            px[2] = channel(pixel, image->blue_mask);
            px[3] = 255;
        }
    XDestroyImage(image);
    return p;
#else
    (void)window;
    return std::nullopt;
#endif
}

} // namespace Engine::Sdl
