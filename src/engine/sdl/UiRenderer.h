#pragma once
#include "engine/sdl/GlFunctions.h"

#include "engine/ui/Canvas.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class Scene;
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

    // Gather, then Draw.
    void Render(const Scene& scene, int width, int height);
    // Collects the elements the frame will draw and returns a signature of them (places, colours, textures,
    // texts and their styles): the same signature means the same picture.
    std::uint64_t Gather(const Scene& scene);
    // Draws what the last Gather collected: DrawPass, then FinishFrame.
    void Draw(int width, int height);
    // Draws the elements, or (with a clip, in pixels from the top left: x0, y0, x1, y1) those that reach into
    // it; the renderer's scissor clips them.
    void DrawPass(int width, int height, const glm::vec4* clip);
    // After the frame's last pass: unused text textures are freed.
    void FinishFrame();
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
    void DrawQuad(const glm::vec2 corners[4], const glm::vec4& color, GLuint texture, const glm::vec2 uvs[4]);
    void Evict();

    Renderer& renderer_;
    TextRasterizer& text_;
    // Keyed by text, font, pixel size, wrap width, alignment and line spacing. Texts are rasterised in white and
    // tinted when drawn, so a colour fade does not rasterise anew every frame.
    std::unordered_map<std::string, CachedText> texts_;
    long frame_ = 0;
    const glm::vec4* clip_ = nullptr; // the pass's part of the frame, rows from the top
    bool drawing_ = false; // between a frame's first pass and FinishFrame
    std::vector<UI::UiDrawable> drawables_;
};

} // namespace Engine::Sdl
