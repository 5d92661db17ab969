#pragma once
#include "engine/sdl/GlFunctions.h"
#include "engine/sdl/Renderer.h"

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
    // Adds where the last Gather's elements differ from those last marked shown: the old and new screen bounds
    // of every element that changed, came or went (rows from the bottom, as the renderer counts them). False
    // when the whole picture counts: nothing was marked shown yet, or at another size.
    bool ChangedRegions(std::vector<Renderer::Region>& changed, int width, int height);
    // The last Gather's elements are the ones on screen now.
    void ShowGathered(int width, int height);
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
    // One quad to draw, in pixels from the top left.
    struct Quad {
        glm::vec2 corners[4];
        glm::vec4 color;
        GLuint texture = 0;
        glm::vec2 uvs[4];
    };
    // A drawn element: who it is, a digest of how it looks, its quads and their screen bounds.
    struct Element {
        const void* key = nullptr;
        std::uint64_t hash = 0;
        const UI::UiDrawable* drawable = nullptr;
        std::size_t first = 0;
        glm::vec2 lo{0.0f}, hi{0.0f};
    };
    struct ShownElement {
        std::uint64_t hash = 0;
        glm::vec2 lo{0.0f}, hi{0.0f};
    };
    // The gathered elements' quads, made once a frame (texts are rasterised here when new).
    void PrepareQuads();
    void ImageQuads(const UI::UiDrawable& d);
    void TextQuads(const UI::UiDrawable& d);
    void AddQuad(const glm::vec2 corners[4], const glm::vec4& color, GLuint texture, const glm::vec2 uvs[4]);
    void Evict();

    Renderer& renderer_;
    TextRasterizer& text_;
    // Keyed by text, font, pixel size, wrap width, alignment and line spacing. Texts are rasterised in white and
    // tinted when drawn, so a colour fade does not rasterise anew every frame.
    std::unordered_map<std::string, CachedText> texts_;
    long frame_ = 0;
    bool drawing_ = false; // between a frame's first pass and FinishFrame
    std::vector<UI::UiDrawable> drawables_;
    std::vector<Element> elements_;
    std::vector<Quad> quads_;
    bool quadsReady_ = false;
    std::unordered_map<const void*, ShownElement> shown_;
    int shownWidth_ = 0, shownHeight_ = 0;
    bool shownKnown_ = false;
};

} // namespace Engine::Sdl
