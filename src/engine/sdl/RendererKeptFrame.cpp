/*
 * Finds which parts of the picture changed since it was last marked shown, and runs the
 * framebuffer those parts are redrawn into. FindRegions projects cached mesh bounds and the
 * effects' vertices to pixel rectangles; ChangedRegions compares the gathered hashes with the
 * shown ones and returns old and new rectangles. ShowGathered then overwrites the shown side, so
 * it has to come after ChangedRegions for the same gather. Drawing runs from BeginKeptFrame
 * through ClipTo for each part to EndKeptFrame, which marks the copy valid.
 */
#include "engine/sdl/Renderer.h"

#include "engine/sdl/RendererShaders.h"
#include "engine/sdl/RendererTargets.h"

#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The kept frame: a copy of the whole frame drawn at rest, redrawn only where the picture changed, and what
// tells where that is.
namespace Engine::Sdl {

Renderer::Region Renderer::ScreenBounds(const glm::mat4& model, const glm::vec3& lo, const glm::vec3& hi) const
{
    // Starts inside out, so it counts as empty until the first Grow pulls the edges in.
    Region r{gatheredWidth_, gatheredHeight_, 0, 0};
    const glm::mat4 toClip = viewProjection_ * model;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the number picks one axis: corner 5 (binary 101) takes hi.x, lo.y and hi.z.
        const glm::vec4 p(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z, 1.0f);
        const glm::vec4 clip = toClip * p;
        // A corner behind the eye: its projection says nothing, so the whole picture counts.
        if (clip.w <= 1e-5f) return WholeRegion();
        r.Grow(clip.x / clip.w, clip.y / clip.w, gatheredWidth_, gatheredHeight_);
    }
    return r;
}

Renderer::Region Renderer::WholeRegion() const { return {0, 0, gatheredWidth_, gatheredHeight_}; }

void Renderer::Region::Grow(float ndcX, float ndcY, int width, int height)
{
    // With a width of 800, ndcX 0.25 lands on x = 500 and gives 498 to 502. Points off the picture
    // are clamped, so a region reaches at most three pixels past an edge.
    const float x = (ndcX * 0.5f + 0.5f) * float(width), y = (ndcY * 0.5f + 0.5f) * float(height);
    // A pixel or two beyond: rounding at the edges.
    x0 = std::min(x0, int(std::floor(std::max(x, -1.0f))) - 2);
    y0 = std::min(y0, int(std::floor(std::max(y, -1.0f))) - 2);
    x1 = std::max(x1, int(std::ceil(std::min(x, float(width) + 1.0f))) + 2);
    y1 = std::max(y1, int(std::ceil(std::min(y, float(height) + 1.0f))) + 2);
}

void Renderer::Region::Add(const Region& other)
{
    if (other.Empty()) return;
    // An empty region's numbers must not be merged: {0, 0, 0, 0} would stretch 10..20 to 0..20.
    if (Empty()) {
        *this = other;
        return;
    }
    x0 = std::min(x0, other.x0);
    y0 = std::min(y0, other.y0);
    x1 = std::max(x1, other.x1);
    y1 = std::max(y1, other.y1);
}

void Renderer::FindRegions()
{
    if (regionsKnown_) return;
    regionsKnown_ = true;
    std::size_t item = 0;
    for (const auto* items : {&opaque_, &transparent_})
        for (const Item& it : *items) {
            // Paired by position alone: gatheredItems_ must hold the opaque items first, then the
            // transparent ones, in the same order as these lists.
            GatheredItem& g = gatheredItems_[item++];
            const Mesh* mesh = it.renderer->mesh.get();
            auto [found, fresh] = bounds_.try_emplace(mesh);
            MeshBounds& b = found->second;
            // The key is a bare address, which a new mesh may reuse after the old one is freed;
            // comparing the weak pointer catches that, and the version catches edits in place.
            if (fresh || b.mesh.lock() != it.renderer->mesh || b.version != mesh->version) {
                b.mesh = it.renderer->mesh;
                b.version = mesh->version;
                b.lo = glm::vec3(std::numeric_limits<float>::max());
                b.hi = glm::vec3(std::numeric_limits<float>::lowest());
                for (const Vertex& v : mesh->vertices) {
                    b.lo = glm::min(b.lo, v.position);
                    b.hi = glm::max(b.hi, v.position);
                }
            }
            // A mesh without vertices leaves lo above hi and gets an empty region.
            g.region = b.lo.x <= b.hi.x ? ScreenBounds(it.model, b.lo, b.hi) : Region{};
        }
    // Bounds of meshes that are gone are dropped now and then.
    if (bounds_.size() > 4096) std::erase_if(bounds_, [](const auto& entry) { return entry.second.mesh.expired(); });
    // The effects: each trail, then each particle's quad of six vertices, on its own.
    gatheredEffectRegions_.clear();
    std::size_t start = 0;
    std::vector<std::size_t> ends = effectGroups_;
    // With 36 trail vertices and 48 in all, two particles end at 42 and 48.
    for (std::size_t end = trailVertices_ + 6; end <= effectVertices_.size(); end += 6) ends.push_back(end);
    for (std::size_t end : ends) {
        Region r{gatheredWidth_, gatheredHeight_, 0, 0};
        for (std::size_t i = start; i < end; ++i) {
            const glm::vec4 clip = viewProjection_ * glm::vec4(effectVertices_[i].position, 1.0f);
            if (clip.w <= 1e-5f) {
                r = WholeRegion();
                break;
            }
            r.Grow(clip.x / clip.w, clip.y / clip.w, gatheredWidth_, gatheredHeight_);
        }
        // A trail without vertices still gets its (empty) region, because DrawEffects pairs
        // regions and ends by index and draws everything if their counts differ.
        gatheredEffectRegions_.push_back(r);
        start = end;
    }
    effectRegionEnds_ = std::move(ends);
    std::size_t index = 0;
    for (auto* items : {&opaque_, &transparent_})
        for (Item& it : *items) it.region = gatheredItems_[index++].region;
}

bool Renderer::ChangedRegions(std::vector<Region>& changed)
{
    changed.clear();
    if (!shownKnown_ || gatheredView_ != shownView_ || !gathered_) return false;
    FindRegions();
    // Shown A, B, C against gathered A, C, D matches 2 of 3, so something went: B's old region is
    // added below, while D adds only its new one.
    std::size_t matched = 0;
    for (const GatheredItem& g : gatheredItems_) {
        auto it = shown_.find(g.renderer);
        if (it != shown_.end()) ++matched;
        if (it != shown_.end() && it->second.hash == g.hash) continue;
        changed.push_back(g.region);
        // The old place has to be redrawn too, or the item would stay visible where it was.
        if (it != shown_.end()) changed.push_back(it->second.region);
    }
    // Items that were shown and are gone.
    if (matched < shown_.size()) {
        std::unordered_map<const MeshRenderer*, bool> present;
        for (const GatheredItem& g : gatheredItems_) present[g.renderer] = true;
        for (const auto& [renderer, shown] : shown_)
            if (!present.count(renderer)) changed.push_back(shown.region);
    }
    // One hash covers all effects, so a single moving particle brings in every effect region, old
    // and new.
    if (gatheredEffects_ != shownEffects_) {
        changed.insert(changed.end(), gatheredEffectRegions_.begin(), gatheredEffectRegions_.end());
        changed.insert(changed.end(), shownEffectRegions_.begin(), shownEffectRegions_.end());
    }
    // The list may end up empty with true returned: nothing changed. Regions in it may overlap.
    std::erase_if(changed, [](const Region& r) { return r.Empty(); });
    return true;
}

void Renderer::ShowGathered()
{
    FindRegions();
    shown_.clear();
    for (const GatheredItem& g : gatheredItems_) shown_[g.renderer] = {g.hash, g.region};
    shownView_ = gatheredView_;
    shownEffects_ = gatheredEffects_;
    shownEffectRegions_ = gatheredEffectRegions_;
    shownKnown_ = true;
}

// Can be called every frame: buffers are remade only when the size or the mode changes. That also
// clears keptValid_, so the new copy has to be drawn whole first.
bool Renderer::BeginKeptFrame(int width, int height, bool inWindow)
{
    if (keptUnsupported_ || !initialised_) return false;
    if (keptInWindow_ != inWindow || keptWidth_ != width || keptHeight_ != height
        || (!inWindow && !keptFramebuffer_)) {
        ReleaseKeptFrame();
        GLint sampleBuffers = 0;
        Gl::GetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
        if (sampleBuffers > 0
            || (!inWindow
                && !MakeColorAndDepth(width, height, WindowDepthFormat(), keptFramebuffer_, keptColor_, keptDepth_))) {
            // Remembered, so that later calls fail at once instead of trying again each frame.
            keptUnsupported_ = true;
            return false;
        }
        keptWidth_ = width;
        keptHeight_ = height;
        keptInWindow_ = inWindow;
    }
    if (!inWindow) BuildColorCopy();
    // In window mode the release above left keptFramebuffer_ at 0, which is the window's own
    // framebuffer.
    target_ = keptFramebuffer_;
    Gl::BindFramebuffer(GL_FRAMEBUFFER, target_);
    return true;
}

// Null lifts the clipping. The region must not be empty or inside out, since OpenGL rejects a
// negative scissor size. DrawEffects reads keptScissor_ and clip_ to skip what lies outside.
void Renderer::ClipTo(const Region* region)
{
    keptScissor_ = region != nullptr;
    if (region) {
        ++stats_.passes;
        clip_ = *region;
        Gl::Enable(GL_SCISSOR_TEST);
        Gl::Scissor(region->x0, region->y0, region->x1 - region->x0, region->y1 - region->y0);
    } else {
        Gl::Disable(GL_SCISSOR_TEST);
    }
}

void Renderer::EndKeptFrame()
{
    // The scissor test would also cut the copy below down to the last part.
    ClipTo(nullptr);
    target_ = 0;
    Gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    keptValid_ = true;
    stats_.keptFrame = true;
    Gl::Viewport(0, 0, keptWidth_, keptHeight_);
    // Kept in the window's own buffer: it is there already.
    if (keptInWindow_) return;
    Gl::Disable(GL_BLEND);
    Gl::Disable(GL_CULL_FACE);
    Gl::Disable(GL_DEPTH_TEST);
    colorCopyProgram_.Use();
    // Another program is in use now, so the remembered mesh variant no longer holds.
    currentVariant_ = nullptr;
    Gl::ActiveTexture(GL_TEXTURE0);
    Gl::BindTexture(GL_TEXTURE_2D, keptColor_);
    Gl::BindVertexArray(layerArray_);
    Gl::DrawArrays(GL_TRIANGLES, 0, 3);
    Gl::BindVertexArray(0);
    // Only the depth test is restored; blending and face culling stay off for whatever draws next.
    Gl::Enable(GL_DEPTH_TEST);
}

void Renderer::BuildColorCopy()
{
    if (colorCopyProgram_.Id()) return;
    colorCopyProgram_.Build(Shaders::LAYER_VERTEX, Shaders::FRAME_FRAGMENT);
    colorCopyProgram_.Use();
    // Matches the texture unit EndKeptFrame binds the picture to; the program must be in use for
    // the uniform to reach it.
    Gl::Uniform1i(colorCopyProgram_.Uniform("uFrame"), 0);
    currentVariant_ = nullptr;
    // A core context draws nothing without a vertex array bound. The static layer's array is
    // shared, made by whichever needs it first.
    if (!layerArray_) Gl::GenVertexArrays(1, &layerArray_);
}

// Resetting names and size to zero makes a second call harmless and has BeginKeptFrame build
// afresh. The copy program and keptUnsupported_ are left as they are.
void Renderer::ReleaseKeptFrame()
{
    if (keptFramebuffer_) Gl::DeleteFramebuffers(1, &keptFramebuffer_);
    if (keptColor_) Gl::DeleteTextures(1, &keptColor_);
    if (keptDepth_) Gl::DeleteTextures(1, &keptDepth_);
    keptFramebuffer_ = keptColor_ = keptDepth_ = 0;
    keptWidth_ = keptHeight_ = 0;
    keptValid_ = false;
}

} // namespace Engine::Sdl
