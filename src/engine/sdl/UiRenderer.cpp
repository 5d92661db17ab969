/*
 * Turns the canvases' visible images and texts into quads, and tells which screen regions differ
 * from the frame last recorded as shown. Gather collects and hashes the elements, PrepareQuads
 * builds their quads, DrawPass draws them for the whole frame or a part, and FinishFrame ends the
 * frame. ShowGathered stores the hashes and bounds that ChangedRegions compares the next gathering
 * with. The elements point into drawables_, so that list must not change between Gather and
 * FinishFrame. Rasterised texts are kept in texts_ until they have gone unused for a number of
 * frames.
 */
#include "engine/sdl/UiRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/sdl/FrameSignature.h"
#include "engine/sdl/GpuCache.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/TextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <limits>

namespace Engine::Sdl {
namespace {
// A point of the element's own frame: u from left to right, v from top to bottom, both 0..1.
struct Frame {
    glm::vec2 topLeft, right, down; // right = top right - top left, down = bottom left - top left
    glm::vec2 At(float u, float v) const { return topLeft + right * u + down * v; }
};

Frame FrameOf(const UI::UiDrawable& d)
{
    const auto& c = d.screenCorners; // bottom left, top left, top right, bottom right
    return {c[1], c[2] - c[1], c[0] - c[1]};
}

LineAlignment LinesOf(UI::HorizontalAlignment h)
{
    switch (h) {
    case UI::HorizontalAlignment::LEFT: return LineAlignment::LEFT;
    case UI::HorizontalAlignment::CENTER: return LineAlignment::CENTER;
    default: return LineAlignment::RIGHT;
    }
}
} // namespace

UiRenderer::~UiRenderer() { Clear(); }

void UiRenderer::Clear()
{
    if (Gl::DeleteTextures)
        for (auto& [key, entry] : texts_)
            if (entry.texture) Gl::DeleteTextures(1, &entry.texture);
    texts_.clear();
    drawables_.clear();
}

void UiRenderer::Render(const Scene& scene, int width, int height)
{
    Gather(scene);
    Draw(width, height);
}

std::uint64_t UiRenderer::Gather(const Scene& scene)
{
    drawables_ = UI::Canvas::CollectAll(scene);
    quadsReady_ = false;
    elements_.clear();
    FrameSignature signature;
    for (const UI::UiDrawable& d : drawables_) {
        // An invisible element is not gathered, so one that has faded out counts as gone in
        // ChangedRegions and its old place is redrawn.
        if (d.color.w <= 0.0f) continue;
        FrameSignature own;
        // Its place in the drawing order: what lies over what.
        own.Add(elements_.size());
        own.Add(d.screenCorners);
        own.Add(d.color);
        own.Add(d.pixelScale);
        if (d.image) {
            const UI::Image& image = *d.image;
            own.Add(image.texture.get());
            // The version makes a texture count as changed when its address is the same but its
            // version has moved on.
            own.Add(image.texture ? image.texture->version : 0);
            own.Add(image.uvRect);
            own.Add(image.preserveAspect);
        } else if (d.text) {
            const UI::Text& text = *d.text;
            const UI::Canvas* canvas = text.GetRectTransform().GetCanvas();
            own.Add(std::string_view(text.GetText()));
            own.Add(std::string_view(text.font));
            own.Add(text.fontSize);
            own.Add(text.alignment);
            own.Add(text.lineSpacing);
            own.Add(canvas ? canvas->ScaleFactor() : 1.0f);
        }
        signature.Add(own.Value());
        Element e;
        // The component's address identifies the element from one frame to the next, while the
        // hash tells whether it still looks the same.
        e.key = d.image ? static_cast<const void*>(d.image) : static_cast<const void*>(d.text);
        e.hash = own.Value();
        e.drawable = &d;
        elements_.push_back(e);
    }
    return signature.Value();
}

// Builds once for each Gather, and has to do so before FinishFrame clears the drawables. Later
// calls return at once, and the bounds left in the elements stay usable for ShowGathered.
void UiRenderer::PrepareQuads()
{
    if (quadsReady_) return;
    quadsReady_ = true;
    quads_.clear();
    for (Element& e : elements_) {
        e.first = quads_.size();
        if (!e.drawable) continue;
        const UI::UiDrawable& d = *e.drawable;
        if (d.image)
            ImageQuads(d);
        else if (d.text)
            TextQuads(d);
        // An element without quads keeps lo above hi, which ChangedRegions reads as covering
        // nothing.
        e.lo = glm::vec2(std::numeric_limits<float>::max());
        e.hi = glm::vec2(std::numeric_limits<float>::lowest());
        for (std::size_t q = e.first; q < quads_.size(); ++q)
            for (const glm::vec2& c : quads_[q].corners) {
                e.lo = glm::min(e.lo, c);
                e.hi = glm::max(e.hi, c);
            }
    }
}

// Returns false when there is nothing to compare with, because no frame is recorded or the size
// differs; changed is then left alone and says nothing about the frame. True with nothing added
// means that no visible region differs.
bool UiRenderer::ChangedRegions(std::vector<Renderer::Region>& changed, int width, int height)
{
    if (!shownKnown_ || shownWidth_ != width || shownHeight_ != height) return false;
    PrepareQuads();
    // In a window 100 high, corners from (10.5, 20.25) to (30.5, 40) become x 8 to 33 and y 58 to
    // 82, which are then clipped to the window.
    auto add = [&](const glm::vec2& lo, const glm::vec2& hi) {
        if (lo.x > hi.x) return;
        // Rows from the bottom, and a pixel or two beyond for filtering and rounding.
        Renderer::Region r{int(std::floor(lo.x)) - 2, height - int(std::ceil(hi.y)) - 2, int(std::ceil(hi.x)) + 2,
            height - int(std::floor(lo.y)) + 2};
        r.x0 = std::max(r.x0, 0);
        r.y0 = std::max(r.y0, 0);
        r.x1 = std::min(r.x1, width);
        r.y1 = std::min(r.y1, height);
        if (!r.Empty()) changed.push_back(r);
    };
    std::size_t matched = 0;
    for (const Element& e : elements_) {
        auto it = shown_.find(e.key);
        if (it != shown_.end()) ++matched;
        if (it != shown_.end() && it->second.hash == e.hash) continue;
        // An element that moved needs both its new place and the one it left drawn again.
        add(e.lo, e.hi);
        if (it != shown_.end()) add(it->second.lo, it->second.hi);
    }
    // Elements that were shown and are gone.
    if (matched < shown_.size()) {
        std::unordered_map<const void*, bool> present;
        for (const Element& e : elements_) present[e.key] = true;
        for (const auto& [key, shown] : shown_)
            if (!present.count(key)) add(shown.lo, shown.hi);
    }
    return true;
}

void UiRenderer::ShowGathered(int width, int height)
{
    PrepareQuads();
    shown_.clear();
    for (const Element& e : elements_) shown_[e.key] = {e.hash, e.lo, e.hi};
    shownWidth_ = width;
    shownHeight_ = height;
    shownKnown_ = true;
}

void UiRenderer::Draw(int width, int height)
{
    DrawPass(width, height, nullptr);
    FinishFrame();
}

void UiRenderer::DrawPass(int width, int height, const glm::vec4* clip)
{
    // A frame may be drawn in several passes with different clips. Only the first raises frame_,
    // so the text cache ages by frames and not by passes; FinishFrame ends the series.
    if (!drawing_) ++frame_;
    drawing_ = true;
    PrepareQuads();
    if (quads_.empty()) return;
    renderer_.BeginOverlay(width, height);
    for (const Quad& q : quads_) {
        // Drawing part of the frame: a quad wholly outside it is left out.
        if (clip) {
            glm::vec2 lo = q.corners[0], hi = q.corners[0];
            for (int i = 1; i < 4; ++i) {
                lo = glm::min(lo, q.corners[i]);
                hi = glm::max(hi, q.corners[i]);
            }
            // clip holds the low x and y, then the high x and y, in the corners' own coordinates;
            // a quad that only touches an edge is outside.
            if (hi.x <= clip->x || lo.x >= clip->z || hi.y <= clip->y || lo.y >= clip->w) continue;
        }
        renderer_.DrawOverlayQuad(q.corners, q.color, q.texture, q.uvs);
    }
    renderer_.EndOverlay();
}

void UiRenderer::AddQuad(const glm::vec2 corners[4], const glm::vec4& color, GLuint texture, const glm::vec2 uvs[4])
{
    Quad q;
    for (int i = 0; i < 4; ++i) {
        q.corners[i] = corners[i];
        q.uvs[i] = uvs[i];
    }
    q.color = color;
    q.texture = texture;
    quads_.push_back(q);
}

void UiRenderer::FinishFrame()
{
    drawing_ = false;
    // The elements may go before the next frame gathers again; what they looked like and where stays, to be
    // marked shown.
    drawables_.clear();
    for (Element& e : elements_) e.drawable = nullptr;
    Evict();
    text_.Tick();
}

void UiRenderer::ImageQuads(const UI::UiDrawable& d)
{
    const UI::Image& image = *d.image;
    GLuint texture = renderer_.Cache().Get(image.texture);
    Frame frame = FrameOf(d);
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f; // the part of the element covered
    if (texture && image.preserveAspect && image.texture->height > 0 && image.uvRect.w > 0.0f) {
        float spriteAspect = (image.uvRect.z * float(image.texture->width)) / (image.uvRect.w * float(image.texture->height));
        float boxWidth = glm::length(frame.right), boxHeight = glm::length(frame.down);
        if (boxWidth > 0.0f && boxHeight > 0.0f && spriteAspect > 0.0f) {
            float boxAspect = boxWidth / boxHeight;
            if (spriteAspect > boxAspect) {
                // A 2:1 sprite in a square box gets h = 1 / 2 and covers v from 0.25 to 0.75: full
                // width, centred, with the rest left uncovered.
                float h = boxAspect / spriteAspect;
                v0 = (1.0f - h) * 0.5f;
                v1 = v0 + h;
            } else {
                float w = spriteAspect / boxAspect;
                u0 = (1.0f - w) * 0.5f;
                u1 = u0 + w;
            }
        }
    }
    glm::vec2 corners[4] = {frame.At(u0, v0), frame.At(u1, v0), frame.At(u1, v1), frame.At(u0, v1)};
    // uvRect counts rows from the top; the uploaded texture has v = 0 at its bottom row.
    const glm::vec4& r = image.uvRect;
    // A uvRect of (0, 0, 1, 0.5), the upper half of the picture, gives v from 1 down to 0.5.
    float top = 1.0f - r.y, bottom = 1.0f - (r.y + r.w);
    glm::vec2 uvs[4] = {{r.x, top}, {r.x + r.z, top}, {r.x + r.z, bottom}, {r.x, bottom}};
    AddQuad(corners, d.color, texture, uvs);
}

void UiRenderer::TextQuads(const UI::UiDrawable& d)
{
    const UI::Text& text = *d.text;
    if (text.GetText().empty() || text.fontSize <= 0) return;
    const UI::Canvas* canvas = text.GetRectTransform().GetCanvas();
    float canvasScale = canvas ? canvas->ScaleFactor() : 1.0f;
    if (canvasScale <= 0.0f || d.pixelScale <= 0.0f) return;
    // Rasterise at the canvas's scale and let the quad carry the element's own (often animated) scale, so a
    // growing button does not rasterise its label again every frame.
    float ownScale = d.pixelScale / canvasScale;
    // With canvas scale 2 and pixel scale 3, ownScale is 1.5: a frame 300 pixels wide is laid out
    // as a box of 200, and the quad enlarges the result by 1.5.
    Frame frame = FrameOf(d);
    float boxWidth = glm::length(frame.right) / ownScale;
    float boxHeight = glm::length(frame.down) / ownScale;
    if (boxWidth <= 0.0f || boxHeight <= 0.0f) return;

    TextStyle style;
    style.font = text.font;
    // FittedFontSize is given the width in canvas units, so its result is scaled back to pixels: a
    // fitted 14 at canvas scale 2 is rasterised at 28.
    style.pixelSize = std::max(1, int(std::lround(float(text.FittedFontSize(boxWidth / canvasScale)) * canvasScale)));
    // A little slack: a box sized to the measured width must not wrap through rounding.
    style.maxWidth = int(std::ceil(boxWidth * 1.04f + 2.0f));
    style.alignment = LinesOf(UI::HorizontalOf(text.alignment));
    style.lineSpacing = text.lineSpacing;

    // The key joins the text and each field of the style, with a separator to keep text and font
    // apart. Colour is left out because the bitmap is white and tinted when drawn, so a fade
    // reuses the same entry.
    std::string key = text.GetText();
    key += '\x1f';
    key += style.font;
    key += '\x1f' + std::to_string(style.pixelSize) + ',' + std::to_string(style.maxWidth) + ','
        + std::to_string(int(style.alignment)) + ',' + std::to_string(style.lineSpacing);
    auto [it, inserted] = texts_.try_emplace(key);
    CachedText& entry = it->second;
    // An empty bitmap leaves its entry without a texture, and the entry stays, so a text with no
    // pixels is not rendered again every frame.
    if (inserted) {
        TextBitmap bitmap = text_.Render(text.GetText(), style);
        entry.width = bitmap.width;
        entry.height = bitmap.height;
        if (bitmap.width > 0 && bitmap.height > 0) {
            Texture texture;
            texture.width = bitmap.width;
            texture.height = bitmap.height;
            texture.rgba = std::move(bitmap.rgba);
            texture.smooth = false; // drawn at its own pixel size
            entry.texture = GpuCache::UploadTexture(texture);
            // Rotated or scaled texts read better filtered.
            Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        }
    }
    entry.lastUsed = frame_;
    if (!entry.texture) return;

    // Offsets of the bitmap within the box. They turn negative when the text is larger, so it
    // overflows on the side away from the alignment, or evenly when centred: a bitmap 60 high in
    // the middle of a box of 40 starts at -10.
    float x0 = 0.0f, y0 = 0.0f;
    switch (UI::HorizontalOf(text.alignment)) {
    case UI::HorizontalAlignment::LEFT: break;
    case UI::HorizontalAlignment::CENTER: x0 = (boxWidth - float(entry.width)) * 0.5f; break;
    case UI::HorizontalAlignment::RIGHT: x0 = boxWidth - float(entry.width); break;
    }
    switch (UI::VerticalOf(text.alignment)) {
    case UI::VerticalAlignment::UPPER: break;
    case UI::VerticalAlignment::MIDDLE: y0 = (boxHeight - float(entry.height)) * 0.5f; break;
    case UI::VerticalAlignment::LOWER: y0 = boxHeight - float(entry.height); break;
    }
    float u0 = x0 / boxWidth, u1 = (x0 + float(entry.width)) / boxWidth;
    float v0 = y0 / boxHeight, v1 = (y0 + float(entry.height)) / boxHeight;
    glm::vec2 corners[4] = {frame.At(u0, v0), frame.At(u1, v0), frame.At(u1, v1), frame.At(u0, v1)};
    // Upright and unscaled: snap to whole pixels so the glyphs stay sharp.
    bool upright = std::fabs(frame.right.y) < 1e-3f && std::fabs(frame.down.x) < 1e-3f
        && std::fabs(ownScale - 1.0f) < 1e-4f;
    if (upright) {
        // All corners move by one offset, which keeps the quad at the bitmap's size; rounding each
        // alone could stretch it by a pixel.
        glm::vec2 offset = glm::round(corners[0]) - corners[0];
        for (glm::vec2& c : corners) c += offset;
    }
    glm::vec2 uvs[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    if (text.shade.w > 0.0f) {
        // Widens a short text's shade evenly: a minimum of 100 at canvas scale 2 around a bitmap
        // 120 wide adds (200 - 120) / 2 = 40 on each side.
        const float widen = std::max(0.0f, text.shadeMinWidth * canvasScale - float(entry.width)) * 0.5f;
        const float padU = (text.shadePadding * canvasScale + widen) / boxWidth;
        const float padV = text.shadePadding * canvasScale / boxHeight;
        glm::vec2 shade[4] = {frame.At(u0 - padU, v0 - padV), frame.At(u1 + padU, v0 - padV),
                              frame.At(u1 + padU, v1 + padV), frame.At(u0 - padU, v1 + padV)};
        if (upright)
            for (glm::vec2& c : shade) c = glm::round(c);
        // The drawn alpha over the text's own lets the shade fade with the glyphs: 0.4 over 0.8
        // halves it. It is added before the glyphs, so they lie on top.
        const float fade = text.color.w > 0.0f ? std::min(1.0f, d.color.w / text.color.w) : 1.0f;
        AddQuad(shade, glm::vec4(glm::vec3(text.shade), text.shade.w * fade), 0, uvs);
    }
    if (drawGlyphs) AddQuad(corners, d.color, entry.texture, uvs);
}

// Age is counted in drawn frames, since DrawPass raises frame_ and TextQuads stamps the texts it
// uses. A dropped text is simply rasterised again when it returns.
void UiRenderer::Evict()
{
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > TEXT_CACHE_FRAMES) {
            if (it->second.texture) Gl::DeleteTextures(1, &it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine::Sdl
