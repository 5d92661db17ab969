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
    FrameSignature signature;
    for (const UI::UiDrawable& d : drawables_) {
        if (d.color.w <= 0.0f) continue;
        signature.Add(d.screenCorners);
        signature.Add(d.color);
        signature.Add(d.pixelScale);
        if (d.image) {
            const UI::Image& image = *d.image;
            signature.Add(image.texture.get());
            signature.Add(image.texture ? image.texture->version : 0);
            signature.Add(image.uvRect);
            signature.Add(image.preserveAspect);
        } else if (d.text) {
            const UI::Text& text = *d.text;
            const UI::Canvas* canvas = text.GetRectTransform().GetCanvas();
            signature.Add(std::string_view(text.GetText()));
            signature.Add(std::string_view(text.font));
            signature.Add(text.fontSize);
            signature.Add(text.alignment);
            signature.Add(text.lineSpacing);
            signature.Add(canvas ? canvas->ScaleFactor() : 1.0f);
        }
    }
    return signature.Value();
}

void UiRenderer::Draw(int width, int height)
{
    DrawPass(width, height, nullptr);
    FinishFrame();
}

void UiRenderer::DrawPass(int width, int height, const glm::vec4* clip)
{
    clip_ = clip;
    if (!drawing_) ++frame_;
    drawing_ = true;
    if (!drawables_.empty()) {
        renderer_.BeginOverlay(width, height);
        for (const UI::UiDrawable& d : drawables_) {
            if (d.color.w <= 0.0f) continue;
            if (d.image) DrawImage(d);
            else if (d.text) DrawText(d);
        }
        renderer_.EndOverlay();
    }
    clip_ = nullptr;
}

void UiRenderer::DrawQuad(const glm::vec2 corners[4], const glm::vec4& color, GLuint texture, const glm::vec2 uvs[4])
{
    // Drawing part of the frame: a quad wholly outside it is left out.
    if (clip_) {
        glm::vec2 lo = corners[0], hi = corners[0];
        for (int i = 1; i < 4; ++i) {
            lo = glm::min(lo, corners[i]);
            hi = glm::max(hi, corners[i]);
        }
        if (hi.x <= clip_->x || lo.x >= clip_->z || hi.y <= clip_->y || lo.y >= clip_->w) return;
    }
    renderer_.DrawOverlayQuad(corners, color, texture, uvs);
}

void UiRenderer::FinishFrame()
{
    drawing_ = false;
    // The elements may go before the next frame gathers again.
    drawables_.clear();
    Evict();
    text_.Tick();
}

void UiRenderer::DrawImage(const UI::UiDrawable& d)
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
    float top = 1.0f - r.y, bottom = 1.0f - (r.y + r.w);
    glm::vec2 uvs[4] = {{r.x, top}, {r.x + r.z, top}, {r.x + r.z, bottom}, {r.x, bottom}};
    DrawQuad(corners, d.color, texture, uvs);
}

void UiRenderer::DrawText(const UI::UiDrawable& d)
{
    const UI::Text& text = *d.text;
    if (text.GetText().empty() || text.fontSize <= 0) return;
    const UI::Canvas* canvas = text.GetRectTransform().GetCanvas();
    float canvasScale = canvas ? canvas->ScaleFactor() : 1.0f;
    if (canvasScale <= 0.0f || d.pixelScale <= 0.0f) return;
    // Rasterise at the canvas's scale and let the quad carry the element's own (often animated) scale, so a
    // growing button does not rasterise its label again every frame.
    float ownScale = d.pixelScale / canvasScale;
    Frame frame = FrameOf(d);
    float boxWidth = glm::length(frame.right) / ownScale;
    float boxHeight = glm::length(frame.down) / ownScale;
    if (boxWidth <= 0.0f || boxHeight <= 0.0f) return;

    TextStyle style;
    style.font = text.font;
    style.pixelSize = std::max(1, int(std::lround(float(text.FittedFontSize(boxWidth / canvasScale)) * canvasScale)));
    // A little slack: a box sized to the measured width must not wrap through rounding.
    style.maxWidth = int(std::ceil(boxWidth * 1.04f + 2.0f));
    style.alignment = LinesOf(UI::HorizontalOf(text.alignment));
    style.lineSpacing = text.lineSpacing;

    std::string key = text.GetText();
    key += '\x1f';
    key += style.font;
    key += '\x1f' + std::to_string(style.pixelSize) + ',' + std::to_string(style.maxWidth) + ','
        + std::to_string(int(style.alignment)) + ',' + std::to_string(style.lineSpacing);
    auto [it, inserted] = texts_.try_emplace(key);
    CachedText& entry = it->second;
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
        glm::vec2 offset = glm::round(corners[0]) - corners[0];
        for (glm::vec2& c : corners) c += offset;
    }
    glm::vec2 uvs[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    if (text.shade.w > 0.0f) {
        const float widen = std::max(0.0f, text.shadeMinWidth * canvasScale - float(entry.width)) * 0.5f;
        const float padU = (text.shadePadding * canvasScale + widen) / boxWidth;
        const float padV = text.shadePadding * canvasScale / boxHeight;
        glm::vec2 shade[4] = {frame.At(u0 - padU, v0 - padV), frame.At(u1 + padU, v0 - padV),
                              frame.At(u1 + padU, v1 + padV), frame.At(u0 - padU, v1 + padV)};
        if (upright)
            for (glm::vec2& c : shade) c = glm::round(c);
        const float fade = text.color.w > 0.0f ? std::min(1.0f, d.color.w / text.color.w) : 1.0f;
        DrawQuad(shade, glm::vec4(glm::vec3(text.shade), text.shade.w * fade), 0, uvs);
    }
    if (drawGlyphs) DrawQuad(corners, d.color, entry.texture, uvs);
}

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
