#pragma once
#include "engine/render/Mesh.h"
#include "engine/sdl/GpuCache.h"
#include "engine/sdl/ShaderProgram.h"

#include <glm/glm.hpp>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
class Scene;
class SceneObject;
class Camera;
class MeshRenderer;
class ParticleSystem;
class TrailEmitter;
} // namespace Engine

namespace Engine::Sdl {

// Draws the 3D part of a scene: every active mesh renderer through the main camera, lit by the scene's light.
// Opaque materials first, then transparent ones back to front. Needs a current OpenGL 3.3 core context.
// Its parts: gathering and drawing here and in Renderer.cpp; readying drawing states in RendererPreparation.cpp;
// the static geometry's picture in RendererStaticLayer.cpp; the kept frame and what changed in
// RendererKeptFrame.cpp; particles and trails in RendererEffects.cpp; the GLSL in RendererShaders.cpp.
class Renderer {
public:
    struct Stats {
        int drawCalls = 0;
        int culledByScale = 0;
        int particles = 0;
        int triangles = 0;
        // Static items shown from the kept picture, and whether it was drawn again this frame.
        int staticItems = 0;
        bool staticLayerDrawn = false;
        // Drawn at rest into the kept frame, and in how many parts (0: whole).
        bool keptFrame = false;
        int passes = 0;
    };

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Compiles the interface's shaders; call once the context is current.
    void Initialise();
    // Compiles the 3D shaders if that has not happened yet (else the first 3D frame does it).
    void WarmUp();
    // A software renderer compiles the code for each drawing state (program, blending, depth writes, texture
    // kind) on the first draw that uses it, several milliseconds each. Prepare queues a material's state, as the
    // next scene will draw it; each PrepareStep (one a frame, while another scene shows) draws two queued states
    // with a one-pixel triangle that the next frame clears, so that the scene's first frame finds it ready.
    // Only the texture's size, smoothness and smaller levels count: its pixels are neither painted nor uploaded.
    void Prepare(const Material& material);
    void PrepareStep();
    bool Preparing() const { return !prepared_.empty() || warmLayer_; }
    void Shutdown();

    // Clears to the main camera's colour (grey without a camera) and draws the scene into a width x height
    // viewport: Gather, then Draw.
    void Render(const Scene& scene, int width, int height);
    // Collects what the frame will draw without drawing it, and returns a signature of it: the camera, the
    // light, every item's mesh, material and place, and the effects' vertices. The same signature means the
    // same picture.
    std::uint64_t Gather(const Scene& scene, int width, int height);
    // Draws what the last Gather collected (the same size).
    void Draw(int width, int height);

    // A rectangle of the picture in pixels, (x0, y0) inclusive to (x1, y1) exclusive, rows from the bottom.
    struct Region {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
        void Add(const Region& other);
        void Grow(float ndcX, float ndcY, int width, int height);
    };
    // Where the last Gather's picture differs from the one last marked shown: the old and new screen bounds
    // of every item that changed, came or went, and of each particle and trail when the effects changed.
    // False when the whole picture counts: the camera, the light, the size or the clear colour changed, or
    // nothing was marked shown yet.
    bool ChangedRegions(std::vector<Region>& changed);
    // The last Gather's picture is the one on screen now.
    void ShowGathered();
    // Drawing at rest: the frame goes into a kept copy of the whole frame, and EndKeptFrame copies that into
    // the window. While the copy is up to date (KeptFrameValid) it may be drawn in parts: Settle once, then
    // for each part ClipTo it and DrawPass (items wholly outside are left out), the interface likewise. False
    // where such a framebuffer cannot be made (a multisampled window): then draw directly. inWindow: the
    // window's back buffer is the kept copy, as where it goes to the screen in parts and keeps what it holds.
    bool BeginKeptFrame(int width, int height, bool inWindow = false);
    bool KeptFrameValid() const { return keptValid_; }
    void ClipTo(const Region* region);
    void EndKeptFrame();
    // A frame drawn directly leaves the kept copy behind.
    void LeaveKeptFrame() { keptValid_ = false; }
    // Draw's two steps: which static items held still (once a frame), then the drawing itself.
    void Settle();
    void DrawPass(int width, int height);

    const Stats& LastStats() const { return stats_; }
    GpuCache& Cache() { return cache_; }

    // Screen-space primitives for the interface pass, in pixels with (0, 0) at the top left.
    void BeginOverlay(int width, int height);
    // The texture (0 for none) is sampled over uv rectangle (u0, v0) .. (u1, v1), and multiplied by colour.
    void DrawOverlayQuad(const glm::vec2 corners[4], const glm::vec4& color, GLuint texture,
        const glm::vec2 uvs[4]);
    void EndOverlay();

private:
    struct Item {
        const MeshRenderer* renderer;
        glm::mat4 model;
        float depth;
        Region region; // on screen, once FindRegions has run
    };
    // What a picture of the scene depends on besides its items: the camera, the light and the clear colour.
    struct View {
        glm::mat4 viewProjection{1.0f};
        glm::vec3 lightDirection{0.0f}, lightColor{0.0f}, ambient{0.0f};
        glm::vec4 clear{0.0f};
        bool mirrored = false;
        bool operator==(const View&) const = default;
    };
    // What the static layer's picture was drawn from: when any of it differs, the picture is drawn again.
    struct LayerEntry {
        const MeshRenderer* renderer;
        const Mesh* mesh;
        const Material* material;
        std::uint64_t meshVersion;
        std::uint64_t textureVersion;
        glm::vec4 color;
        glm::mat4 model;
        bool operator==(const LayerEntry&) const = default;
    };
    void Collect(const SceneObject& object, const glm::mat4& parent);
    // Puts the static items' picture (colour and depth) into the frame, drawing it first if it is out of date;
    // false while they move (or the camera does) and when the layer's buffers cannot be made: then the items
    // are drawn directly.
    bool CopyStaticLayer(const std::vector<Item>& items, int width, int height, const View& view);
    bool MakeLayerBuffers(int width, int height);
    void ReleaseLayer();
    void ReleaseKeptFrame();
    Region ScreenBounds(const glm::mat4& model, const glm::vec3& lo, const glm::vec3& hi) const;
    Region WholeRegion() const;
    void FindRegions();
    void PrepareState();
    void WarmLayer();
    // The layer into the frame: whole, or its colour everywhere and its depth only in the parts of the frame
    // that the items and effects drawn over it may reach.
    void DrawLayer(bool whole);
    bool FindDepthParts();
    void BuildColorCopy();
    void DrawItem(const Item& item);
    void DrawOpaque(const std::vector<Item>& items);
    void DrawEffects();
    void AppendParticles(const ParticleSystem& system, const glm::mat4& model, const glm::vec3& right,
        const glm::vec3& up);
    void AppendTrail(const TrailEmitter& trail);
    void ApplyMaterialState(const Material& material);
    void BuildMeshProgram();

    // One mesh program per lighting and texturing: [lit * 2 + textured].
    struct MeshVariant {
        ShaderProgram program;
        GLint uModel = -1, uViewProjection = -1, uNormalMatrix = -1, uColor = -1, uLightDirection = -1,
              uLightColor = -1, uAmbient = -1, uTexture = -1;
        std::uint64_t frame = 0; // the frame whose camera and light it holds
    };
    MeshVariant& UseVariant(bool lit, bool textured);

    struct DrawingState {
        Material material;
        int textureWidth = 0, textureHeight = 0;
        bool smooth = true, mipmaps = true;
    };
    std::vector<DrawingState> prepared_;

    GpuCache cache_;
    MeshVariant meshVariants_[4];
    MeshVariant* currentVariant_ = nullptr;
    std::uint64_t frame_ = 0;
    glm::mat4 viewProjection_{1.0f};
    glm::mat4 view_{1.0f};
    glm::vec4 clear_{0.0f};
    bool gathered_ = false; // the last Gather found a camera and a viewport to draw
    int culledByScale_ = 0;
    // What the last Gather found, item by item, and what the picture on screen was drawn from.
    struct GatheredItem {
        const MeshRenderer* renderer;
        std::uint64_t hash;
        Region region;
    };
    struct ShownItem {
        std::uint64_t hash;
        Region region;
    };
    std::vector<GatheredItem> gatheredItems_;
    std::uint64_t gatheredView_ = 0, gatheredEffects_ = 0;
    std::vector<Region> gatheredEffectRegions_;
    // Where each of those regions' vertices end in the effects' vertices, and whether those went up this frame.
    std::vector<std::size_t> effectRegionEnds_;
    bool effectsUploaded_ = false;
    std::vector<std::size_t> effectGroups_; // where each trail's vertices end
    std::size_t trailVertices_ = 0;          // the particles' quads follow the trails
    int gatheredWidth_ = 0, gatheredHeight_ = 0;
    bool regionsKnown_ = false;
    std::unordered_map<const MeshRenderer*, ShownItem> shown_;
    std::uint64_t shownView_ = 0, shownEffects_ = 0;
    std::vector<Region> shownEffectRegions_;
    bool shownKnown_ = false;
    // Object-space bounds of each mesh drawn, while it lives and keeps its version.
    struct MeshBounds {
        std::weak_ptr<Mesh> mesh;
        std::uint64_t version = 0;
        glm::vec3 lo{0.0f}, hi{0.0f};
    };
    std::unordered_map<const Mesh*, MeshBounds> bounds_;
    // The kept copy of the whole frame drawn at rest, and the framebuffer drawing goes to (0: the window's).
    GLuint keptFramebuffer_ = 0, keptColor_ = 0, keptDepth_ = 0;
    // Copies a picture's colour alone over the whole viewport: the kept frame into the window, the static
    // layer where nothing is drawn over it.
    ShaderProgram colorCopyProgram_;
    int keptWidth_ = 0, keptHeight_ = 0;
    bool keptValid_ = false, keptUnsupported_ = false, keptScissor_ = false, keptInWindow_ = false;
    Region clip_;
    GLuint target_ = 0;
    int effectParticles_ = 0;
    glm::vec3 lightDirection_{0.0f}, lightColor_{1.0f}, ambient_{0.4f};
    // The interface's programs, [textured], and the one in use.
    struct OverlayVariant {
        ShaderProgram program;
        GLint uProjection = -1, uColor = -1, uTexture = -1;
    };
    OverlayVariant overlayVariants_[2];
    int overlayVariant_ = -1;
    GLuint overlayArray_ = 0, overlayBuffer_ = 0;
    GLuint dynamicArray_ = 0, dynamicBuffer_ = 0;
    std::vector<Item> opaque_;
    std::vector<Item> static_;
    // Where each static item was last frame, to tell those that hold still from those that move.
    struct Settled {
        glm::mat4 model;
        std::uint64_t frame;
    };
    std::unordered_map<const MeshRenderer*, Settled> settled_;
    // The static layer: an offscreen colour and depth texture the size of the window, with what they were
    // drawn from. Given up for good (drawing directly) where such a framebuffer cannot be made.
    GLuint layerFramebuffer_ = 0, layerColor_ = 0, layerDepth_ = 0, layerArray_ = 0;
    ShaderProgram layerProgram_;
    int layerWidth_ = 0, layerHeight_ = 0;
    bool layerValid_ = false;
    bool layerUnsupported_ = false;
    bool warmLayer_ = false;
    int lastWidth_ = 0, lastHeight_ = 0;
    std::vector<LayerEntry> layerEntries_;
    std::vector<Region> depthParts_;
    std::vector<std::uint8_t> depthTiles_;
    View layerView_; // the kept picture's
    View lastView_;  // the last frame's
    std::vector<Item> transparent_;
    std::vector<std::pair<const ParticleSystem*, glm::mat4>> particleSystems_;
    std::vector<const TrailEmitter*> trails_;
    std::vector<Vertex> effectVertices_;
    GLuint particleTexture_ = 0;
    glm::vec3 eye_{0.0f};
    glm::vec3 viewForward_{0.0f, 0.0f, 1.0f};
    bool mirrored_ = false;
    Stats stats_;
    bool initialised_ = false;
};

} // namespace Engine::Sdl
