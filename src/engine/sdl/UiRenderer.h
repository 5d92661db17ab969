#pragma once
#include "engine/sdl/GlFunctions.h"

#include <string>
#include <unordered_map>

namespace Engine {
class Scene;
}
namespace Engine::UI {
struct UiDrawable;
}

namespace Engine::Sdl {

class Renderer;
class TextRasterizer;

// Draws every active canvas over the 3D scene: images as coloured or textured quads, texts as rasterised
// blocks placed by their alignment, all in hierarchy order.
class UiRenderer {
public:
    UiRenderer(Renderer& renderer, TextRasterizer& text) : renderer_(renderer), text_(text) {}
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Render(const Scene& scene, int width, int height);
    // Frees every cached text texture (before the context goes away).
    void Clear();

    // Off: texts draw their shades but not their lines, a picture of what lies behind each text (contrast checks).
    bool drawGlyphs = true;

    std::size_t CachedTextCount() const { return texts_.size(); }
    // Text textures not drawn for this many frames are freed.
    static constexpr long TEXT_CACHE_FRAMES = 240;

private:
    struct CachedText {
        GLuint texture = 0;
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };
    void DrawImage(const UI::UiDrawable& d);
    void DrawText(const UI::UiDrawable& d);
    void Evict();

    Renderer& renderer_;
    TextRasterizer& text_;
    // Keyed by text, font, pixel size, wrap width, alignment and line spacing. Texts are rasterised in white and
    // tinted when drawn, so a colour fade does not rasterise anew every frame.
    std::unordered_map<std::string, CachedText> texts_;
    long frame_ = 0;
};

} // namespace Engine::Sdl
