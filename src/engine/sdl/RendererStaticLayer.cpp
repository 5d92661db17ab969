#include "engine/sdl/Renderer.h"

#include "engine/sdl/RendererShaders.h"
#include "engine/sdl/RendererTargets.h"

#include "engine/StartupTimeline.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

// The static layer: a picture of the static geometry that held still, with its depth, copied into each frame.
namespace Engine::Sdl {

void Renderer::ReleaseLayer()
{
    if (layerFramebuffer_) Gl::DeleteFramebuffers(1, &layerFramebuffer_);
    if (layerColor_) Gl::DeleteTextures(1, &layerColor_);
    if (layerDepth_) Gl::DeleteTextures(1, &layerDepth_);
    layerFramebuffer_ = layerColor_ = layerDepth_ = 0;
    layerWidth_ = layerHeight_ = 0;
    layerValid_ = false;
    layerEntries_.clear();
}

bool Renderer::MakeLayerBuffers(int width, int height)
{
    if (layerUnsupported_) return false;
    if (layerFramebuffer_ && width == layerWidth_ && height == layerHeight_) return true;
    ReleaseLayer();
    // A multisampled window keeps drawing everything itself: the layer would lose its smoothed edges. Where
    // the layer cannot be made, it is given up for good.
    GLint sampleBuffers = 0;
    Gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    Gl::GetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
    Gl::BindFramebuffer(GL_FRAMEBUFFER, target_);
    if (sampleBuffers > 0) {
        layerUnsupported_ = true;
        return false;
    }
    if (!layerProgram_.Id()) {
        layerProgram_.Build(Shaders::LAYER_VERTEX, Shaders::LAYER_FRAGMENT);
        layerProgram_.Use();
        Gl::Uniform1i(layerProgram_.Uniform("uLayerColor"), 0);
        Gl::Uniform1i(layerProgram_.Uniform("uLayerDepth"), 1);
        currentVariant_ = nullptr;
        Gl::GenVertexArrays(1, &layerArray_);
    }
    // Depth in the window's own format, so that faces meeting at an edge resolve their tie the same way in the
    // layer as they would in the window.
    Gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    const GLenum depthFormat = WindowDepthFormat();
    const bool complete = MakeColorAndDepth(width, height, depthFormat, layerFramebuffer_, layerColor_, layerDepth_);
    Gl::BindFramebuffer(GL_FRAMEBUFFER, target_);
    Gl::ActiveTexture(GL_TEXTURE0);
    if (!complete) {
        ReleaseLayer();
        layerUnsupported_ = true;
        return false;
    }
    layerWidth_ = width;
    layerHeight_ = height;
    return true;
}

void Renderer::DrawLayer(bool whole)
{
    Gl::Viewport(0, 0, layerWidth_, layerHeight_);
    Gl::Disable(GL_BLEND);
    Gl::Disable(GL_CULL_FACE);
    currentVariant_ = nullptr;
    Gl::ActiveTexture(GL_TEXTURE1);
    Gl::BindTexture(GL_TEXTURE_2D, layerDepth_);
    Gl::ActiveTexture(GL_TEXTURE0);
    Gl::BindTexture(GL_TEXTURE_2D, layerColor_);
    Gl::BindVertexArray(layerArray_);
    // Writing depth makes the software renderer take a slower path for every pixel, and its depth counts only
    // where something is drawn over the layer: the colour goes in everywhere alone, then colour and depth in
    // the parts that the frame's moving items and effects may reach, which write the same colour again. A
    // part of the frame being drawn again at rest is small already and is copied whole.
    const bool split = !whole && !keptScissor_ && FindDepthParts();
    if (split) {
        BuildColorCopy();
        Gl::Disable(GL_DEPTH_TEST);
        colorCopyProgram_.Use();
        Gl::DrawArrays(GL_TRIANGLES, 0, 3);
        ++stats_.drawCalls;
    }
    Gl::Enable(GL_DEPTH_TEST);
    Gl::DepthFunc(GL_ALWAYS);
    Gl::DepthMask(GL_TRUE);
    layerProgram_.Use();
    if (split) {
        Gl::Enable(GL_SCISSOR_TEST);
        for (const Region& part : depthParts_) {
            Gl::Scissor(part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0);
            Gl::DrawArrays(GL_TRIANGLES, 0, 3);
            ++stats_.drawCalls;
        }
        Gl::Disable(GL_SCISSOR_TEST);
    } else {
        Gl::DrawArrays(GL_TRIANGLES, 0, 3);
        ++stats_.drawCalls;
    }
    Gl::BindVertexArray(0);
    Gl::DepthFunc(GL_LEQUAL);
}

bool Renderer::FindDepthParts()
{
    // The screen bounds of what is drawn over the layer, in tiles of the software renderer's own size, as one
    // rectangle for each run of tiles in a row, grown downwards while the next rows hold the same run. False
    // when they cover most of the frame: then a single pass does.
    constexpr int TILE = 64;
    const int width = layerWidth_, height = layerHeight_;
    const int columns = (width + TILE - 1) / TILE, rows = (height + TILE - 1) / TILE;
    depthTiles_.assign(std::size_t(columns * rows), 0);
    int marked = 0;
    auto mark = [&](const Region& r) {
        const int x0 = std::max(r.x0, 0), y0 = std::max(r.y0, 0);
        const int x1 = std::min(r.x1, width), y1 = std::min(r.y1, height);
        if (x1 <= x0 || y1 <= y0) return;
        for (int row = y0 / TILE; row <= (y1 - 1) / TILE; ++row)
            for (int column = x0 / TILE; column <= (x1 - 1) / TILE; ++column) {
                std::uint8_t& tile = depthTiles_[std::size_t(row * columns + column)];
                marked += tile ? 0 : 1;
                tile = 1;
            }
    };
    for (const Item& item : opaque_) mark(item.region);
    for (const Item& item : transparent_) mark(item.region);
    if (!effectVertices_.empty())
        for (const Region& r : gatheredEffectRegions_) mark(r);
    if (marked * 4 > columns * rows * 3) return false;
    depthParts_.clear();
    for (int row = 0; row < rows; ++row) {
        // The parts so far; those that grow down to this row end where it starts.
        const std::size_t previousEnd = depthParts_.size();
        for (int column = 0; column < columns;) {
            if (!depthTiles_[std::size_t(row * columns + column)]) {
                ++column;
                continue;
            }
            int end = column;
            while (end < columns && depthTiles_[std::size_t(row * columns + end)]) ++end;
            const Region run{column * TILE, row * TILE, std::min(end * TILE, width), std::min((row + 1) * TILE, height)};
            auto above = std::find_if(depthParts_.begin(), depthParts_.begin() + std::ptrdiff_t(previousEnd),
                [&](const Region& r) { return r.x0 == run.x0 && r.x1 == run.x1 && r.y1 == run.y0; });
            if (above != depthParts_.begin() + std::ptrdiff_t(previousEnd))
                above->y1 = run.y1;
            else
                depthParts_.push_back(run);
            column = end;
        }
    }
    return true;
}

void Renderer::WarmLayer()
{
    // The copy's code is compiled on first use too, in two parts on two frames: the layer is made at the size
    // the last frame had (its program compiled), then drawn once over that frame, whose next one clears it.
    const double started = StartupTimeline::Now();
    if (lastWidth_ <= 0 || lastHeight_ <= 0) {
        warmLayer_ = false;
        return;
    }
    if (!layerFramebuffer_) {
        if (!MakeLayerBuffers(lastWidth_, lastHeight_)) warmLayer_ = false;
        StartupTimeline::Step("static layer made", started);
        return;
    }
    warmLayer_ = false;
    Gl::BindFramebuffer(GL_FRAMEBUFFER, layerFramebuffer_);
    Gl::Viewport(0, 0, layerWidth_, layerHeight_);
    Gl::DepthMask(GL_TRUE);
    Gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    DrawLayer(true);
    // And the colour alone, as most frames copy it.
    BuildColorCopy();
    Gl::Disable(GL_DEPTH_TEST);
    colorCopyProgram_.Use();
    Gl::BindVertexArray(layerArray_);
    Gl::DrawArrays(GL_TRIANGLES, 0, 3);
    Gl::BindVertexArray(0);
    Gl::Enable(GL_DEPTH_TEST);
    StartupTimeline::Step("static layer's copy prepared", started);
}

bool Renderer::CopyStaticLayer(const std::vector<Item>& items, int width, int height, const View& view)
{
    if (!MakeLayerBuffers(width, height)) return false;
    std::vector<LayerEntry> entries;
    entries.reserve(items.size());
    for (const Item& item : items) {
        const Material& m = *item.renderer->material;
        // Its texture shows through the picture without being drawn.
        cache_.Touch(m.texture.get());
        entries.push_back({item.renderer, item.renderer->mesh.get(), &m, item.renderer->mesh->version,
            m.texture ? m.texture->version : 0, m.color, item.model});
    }
    if (view != layerView_ || entries != layerEntries_) {
        layerValid_ = false;
        layerEntries_ = std::move(entries);
        layerView_ = view;
    }
    if (!layerValid_) {
        // The layer is always drawn whole, whatever part of the frame is being drawn.
        const bool scissored = keptScissor_;
        if (scissored) {
            Gl::Disable(GL_SCISSOR_TEST);
            keptScissor_ = false;
        }
        Gl::BindFramebuffer(GL_FRAMEBUFFER, layerFramebuffer_);
        Gl::Viewport(0, 0, width, height);
        Gl::ClearColor(view.clear.x, view.clear.y, view.clear.z, view.clear.w);
        Gl::ClearDepth(1.0);
        Gl::DepthMask(GL_TRUE);
        Gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawOpaque(items);
        Gl::BindFramebuffer(GL_FRAMEBUFFER, target_);
        if (scissored) {
            Gl::Enable(GL_SCISSOR_TEST);
            keptScissor_ = true;
        }
        layerValid_ = true;
        stats_.staticLayerDrawn = true;
    }
    DrawLayer(false);
    stats_.staticItems = int(items.size());
    return true;
}

void Renderer::Settle()
{
    stats_ = Stats{};
    cache_.Collect();
    if (!gathered_) return;
    // Where each item lands, while the items still match what was gathered: the static layer's depth goes
    // only where the moving ones are drawn.
    FindRegions();
    ++frame_;
    // Static geometry that has just moved (a tile bobbing under a creature, a level flying in) is drawn with
    // the rest until it holds still again; what held still since the last frame goes into the kept picture.
    for (Item& item : opaque_) {
        if (!item.renderer->staticGeometry) continue;
        auto [it, fresh] = settled_.try_emplace(item.renderer, Settled{item.model, frame_});
        const bool still = !fresh && it->second.model == item.model;
        it->second = {item.model, frame_};
        if (still) {
            static_.push_back(item);
            item.renderer = nullptr;
        }
    }
    std::erase_if(opaque_, [](const Item& item) { return item.renderer == nullptr; });
    std::erase_if(settled_, [&](const auto& entry) { return entry.second.frame != frame_; });
}

} // namespace Engine::Sdl
