#include "engine/sdl/Renderer.h"

#include "engine/sdl/RendererShaders.h"
#include "engine/sdl/RendererTargets.h"

#include "engine/StartupTimeline.h"
#include "engine/render/MeshRenderer.h"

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

void Renderer::DrawLayer()
{
    Gl::Viewport(0, 0, layerWidth_, layerHeight_);
    Gl::Disable(GL_BLEND);
    Gl::Disable(GL_CULL_FACE);
    Gl::Enable(GL_DEPTH_TEST);
    Gl::DepthFunc(GL_ALWAYS);
    Gl::DepthMask(GL_TRUE);
    layerProgram_.Use();
    currentVariant_ = nullptr;
    Gl::ActiveTexture(GL_TEXTURE1);
    Gl::BindTexture(GL_TEXTURE_2D, layerDepth_);
    Gl::ActiveTexture(GL_TEXTURE0);
    Gl::BindTexture(GL_TEXTURE_2D, layerColor_);
    Gl::BindVertexArray(layerArray_);
    Gl::DrawArrays(GL_TRIANGLES, 0, 3);
    Gl::BindVertexArray(0);
    Gl::DepthFunc(GL_LEQUAL);
    ++stats_.drawCalls;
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
    DrawLayer();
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
        const bool scissored = target_ && keptScissor_;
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
    DrawLayer();
    stats_.staticItems = int(items.size());
    return true;
}

void Renderer::Settle()
{
    stats_ = Stats{};
    cache_.Collect();
    if (!gathered_) return;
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
