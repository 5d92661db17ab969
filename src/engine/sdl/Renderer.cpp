#include "engine/sdl/Renderer.h"

#include "engine/sdl/FrameSignature.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/StartupTimeline.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailEmitter.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace Engine::Sdl {
namespace {

// The mesh shaders come in four variants, lit or not and textured or not, chosen per material: a software
// renderer runs every instruction of a shader for every pixel, so an unlit picture (the sky behind the board
// fills most of the screen) must not pay for lighting, nor an untextured creature for a texture look-up.
const char* MESH_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main()
{
#if LIT
    vNormal = uNormalMatrix * aNormal;
#else
    vNormal = aNormal;
#endif
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

const char* MESH_FRAGMENT = R"(
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main()
{
    vec4 c = uColor * vColor;
#if TEXTURED
    c *= texture(uTexture, vUv);
#endif
#if LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    c.rgb *= uAmbient + uLightColor * diffuse;
#endif
    fragColor = c;
}
)";

const char* OVERLAY_VERTEX = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uProjection;
out vec2 vUv;
void main()
{
    vUv = aUv;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

const char* OVERLAY_FRAGMENT = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uUseTexture;
out vec4 fragColor;
void main()
{
    vec4 c = uColor;
    if (uUseTexture != 0) c *= texture(uTexture, vUv);
    fragColor = c;
}
)";

// Puts the static layer into the frame: its colour, and its depth so that what is drawn after it is hidden
// where the layer is nearer. One triangle covers the whole viewport; plain nearest sampling of the layer's own
// size hits the software renderer's quick path, where texelFetch does not.
const char* LAYER_VERTEX = R"(#version 330 core
out vec2 vUv;
void main()
{
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
    vUv = corner * 0.5;
    gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";

const char* LAYER_FRAGMENT = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uLayerColor;
uniform sampler2D uLayerDepth;
out vec4 fragColor;
void main()
{
    fragColor = texture(uLayerColor, vUv);
    gl_FragDepth = texture(uLayerDepth, vUv).r;
}
)";

// Copies the kept frame into the window: colour only.
const char* FRAME_FRAGMENT = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uFrame;
out vec4 fragColor;
void main()
{
    fragColor = texture(uFrame, vUv);
}
)";

// The window's own depth format (asked of the window's framebuffer, which must be bound), so that faces
// meeting at an edge resolve their tie the same way offscreen as they would in the window.
GLenum WindowDepthFormat()
{
    GLint depthBits = 0, depthType = 0;
    Gl::GetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
        &depthBits);
    Gl::GetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE,
        &depthType);
    GLenum depthFormat = GL_DEPTH_COMPONENT32F;
    if (depthType != GL_FLOAT) {
        if (depthBits == 16) depthFormat = GL_DEPTH_COMPONENT16;
        if (depthBits == 24) depthFormat = GL_DEPTH_COMPONENT24;
        if (depthBits == 32) depthFormat = GL_DEPTH_COMPONENT32;
    }
#ifdef __EMSCRIPTEN__
    // WebGL 2 has no 32-bit integer depth.
    if (depthFormat == GL_DEPTH_COMPONENT32) depthFormat = GL_DEPTH_COMPONENT32F;
#endif
    return depthFormat;
}

// A colour and a depth texture of the given size with a framebuffer drawing into them; false (nothing left
// made) when the framebuffer is not complete.
bool MakeColorAndDepth(int width, int height, GLenum depthFormat, GLuint& framebuffer, GLuint& color, GLuint& depth)
{
    auto makeTexture = [&](GLuint& id, GLenum format, GLenum pixelFormat, GLenum type) {
        Gl::GenTextures(1, &id);
        Gl::BindTexture(GL_TEXTURE_2D, id);
        Gl::TexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, pixelFormat, type, nullptr);
        Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    };
    makeTexture(color, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
    GLenum depthPixels = GL_FLOAT;
#ifdef __EMSCRIPTEN__
    // WebGL 2 takes integer depth pictures only with integer pixels.
    if (depthFormat != GL_DEPTH_COMPONENT32F) depthPixels = GL_UNSIGNED_INT;
#endif
    makeTexture(depth, depthFormat, GL_DEPTH_COMPONENT, depthPixels);
    Gl::BindTexture(GL_TEXTURE_2D, 0);
    Gl::GenFramebuffers(1, &framebuffer);
    Gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    Gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    const bool complete = Gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    Gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Gl::DeleteFramebuffers(1, &framebuffer);
        Gl::DeleteTextures(1, &color);
        Gl::DeleteTextures(1, &depth);
        framebuffer = color = depth = 0;
    }
    return complete;
}

bool HasZeroAxis(const glm::vec3& s) { return s.x == 0.0f || s.y == 0.0f || s.z == 0.0f; }

bool IsTransparent(const Material& m) { return m.blend != BlendMode::OPAQUE; }

} // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() { Shutdown(); }

void Renderer::WarmUp() { BuildMeshProgram(); }

void Renderer::BuildMeshProgram()
{
    if (meshVariants_[0].program.Id()) return;
    for (int lit = 0; lit < 2; ++lit)
        for (int textured = 0; textured < 2; ++textured) {
            MeshVariant& v = meshVariants_[lit * 2 + textured];
            const std::string head = std::string("#version 330 core\n#define LIT ") + (lit ? "1" : "0")
                + "\n#define TEXTURED " + (textured ? "1" : "0") + "\n";
            v.program.Build((head + MESH_VERTEX).c_str(), (head + MESH_FRAGMENT).c_str());
            v.uModel = v.program.Uniform("uModel");
            v.uViewProjection = v.program.Uniform("uViewProjection");
            v.uNormalMatrix = v.program.Uniform("uNormalMatrix");
            v.uColor = v.program.Uniform("uColor");
            v.uLightDirection = v.program.Uniform("uLightDirection");
            v.uLightColor = v.program.Uniform("uLightColor");
            v.uAmbient = v.program.Uniform("uAmbient");
            v.uTexture = v.program.Uniform("uTexture");
        }
}

void Renderer::Prepare(const Material& material)
{
    if (prepared_.empty() && !particleTexture_) {
        // The particles' state goes first: every level has some.
        DrawingState effects;
        effects.material.lit = false;
        effects.material.blend = BlendMode::ALPHA;
        effects.material.doubleSided = true;
        effects.material.depthWrite = false;
        effects.textureWidth = 64;
        effects.textureHeight = 32;
        prepared_.push_back(effects);
        warmLayer_ = true;
    }
    DrawingState state;
    state.material = material;
    state.material.texture.reset();
    if (material.texture) {
        state.textureWidth = material.texture->width;
        state.textureHeight = material.texture->height;
        state.smooth = material.texture->smooth;
    }
    prepared_.push_back(std::move(state));
}

void Renderer::PrepareStep()
{
    if (!initialised_) return;
    // Two drawing states a frame, each a few milliseconds; the static layer's two parts ride along with the
    // first two frames.
    if (warmLayer_) WarmLayer();
    for (int i = 0; i < 2 && !prepared_.empty(); ++i) PrepareState();
}

void Renderer::PrepareState()
{
    const DrawingState state = prepared_.front();
    prepared_.erase(prepared_.begin());
    BuildMeshProgram();
    // A stand-in texture of the same kind: whether each side is a power of two and whether it has mip levels
    // choose the sampling code.
    GLuint texture = 0;
    if (state.textureWidth > 0 && state.textureHeight > 0) {
        auto side = [](int n) { return (n & (n - 1)) == 0 ? 2 : 3; };
        Texture standIn;
        standIn.width = side(state.textureWidth);
        standIn.height = side(state.textureHeight);
        standIn.smooth = state.smooth;
        standIn.rgba.assign(std::size_t(standIn.width * standIn.height * 4), 0);
        texture = GpuCache::UploadTexture(standIn);
    }
    Gl::Enable(GL_DEPTH_TEST);
    Gl::DepthFunc(GL_LEQUAL);
    Gl::CullFace(GL_BACK);
    Gl::FrontFace(GL_CCW);
    ApplyMaterialState(state.material);
    currentVariant_ = nullptr;
    MeshVariant& v = UseVariant(state.material.lit, texture != 0);
    const glm::mat4 identity(1.0f);
    const glm::mat3 normalMatrix(1.0f);
    Gl::UniformMatrix4fv(v.uViewProjection, 1, GL_FALSE, glm::value_ptr(identity));
    Gl::UniformMatrix4fv(v.uModel, 1, GL_FALSE, glm::value_ptr(identity));
    Gl::UniformMatrix3fv(v.uNormalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    Gl::Uniform4fv(v.uColor, 1, glm::value_ptr(state.material.color));
    // The next frame sets its own camera on this program.
    v.frame = 0;
    if (texture) {
        Gl::ActiveTexture(GL_TEXTURE0);
        Gl::BindTexture(GL_TEXTURE_2D, texture);
    }
    // One pixel's worth in the lower left corner, facing the viewer.
    Vertex corners[3];
    corners[0].position = {-1.0f, -1.0f, 0.5f};
    corners[1].position = {-0.99f, -1.0f, 0.5f};
    corners[2].position = {-1.0f, -0.99f, 0.5f};
    for (Vertex& c : corners) {
        c.normal = {0.0f, 0.0f, -1.0f};
        c.color = glm::vec4(1.0f);
    }
    Gl::BindVertexArray(dynamicArray_);
    Gl::BindBuffer(GL_ARRAY_BUFFER, dynamicBuffer_);
    Gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(corners)), corners, GL_STREAM_DRAW);
    Gl::DrawArrays(GL_TRIANGLES, 0, 3);
    // The static layer's buffers have formats of their own, and code is compiled for each; only opaque
    // materials go into the layer.
    if (layerFramebuffer_ && !IsTransparent(state.material)) {
        Gl::BindFramebuffer(GL_FRAMEBUFFER, layerFramebuffer_);
        Gl::DrawArrays(GL_TRIANGLES, 0, 3);
        Gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    Gl::BindVertexArray(0);
    if (texture) Gl::DeleteTextures(1, &texture);
    Gl::DepthMask(GL_TRUE);
    Gl::Disable(GL_BLEND);
    currentVariant_ = nullptr;
}

Renderer::MeshVariant& Renderer::UseVariant(bool lit, bool textured)
{
    MeshVariant& v = meshVariants_[(lit ? 2 : 0) + (textured ? 1 : 0)];
    if (&v != currentVariant_) {
        v.program.Use();
        currentVariant_ = &v;
    }
    // The frame's camera and light, given to each program the first time the frame uses it.
    if (v.frame != frame_) {
        v.frame = frame_;
        Gl::Uniform1i(v.uTexture, 0);
        Gl::UniformMatrix4fv(v.uViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
        Gl::Uniform3fv(v.uLightDirection, 1, glm::value_ptr(lightDirection_));
        Gl::Uniform3fv(v.uLightColor, 1, glm::value_ptr(lightColor_));
        Gl::Uniform3fv(v.uAmbient, 1, glm::value_ptr(ambient_));
    }
    return v;
}

void Renderer::Initialise()
{
    // The 3D program waits for WarmUp or the first 3D frame: the first picture (a loading screen) needs only
    // the interface's.
    overlayProgram_.Build(OVERLAY_VERTEX, OVERLAY_FRAGMENT);
    oProjection_ = overlayProgram_.Uniform("uProjection");
    oColor_ = overlayProgram_.Uniform("uColor");
    oUseTexture_ = overlayProgram_.Uniform("uUseTexture");
    oTexture_ = overlayProgram_.Uniform("uTexture");

    Gl::GenVertexArrays(1, &overlayArray_);
    Gl::GenBuffers(1, &overlayBuffer_);
    Gl::BindVertexArray(overlayArray_);
    Gl::BindBuffer(GL_ARRAY_BUFFER, overlayBuffer_);
    Gl::BufferData(GL_ARRAY_BUFFER, sizeof(float) * 16, nullptr, GL_DYNAMIC_DRAW);
    Gl::EnableVertexAttribArray(0);
    Gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(float) * 4, nullptr);
    Gl::EnableVertexAttribArray(1);
    Gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(float) * 4, reinterpret_cast<void*>(sizeof(float) * 2));

    // Particles are rebuilt every frame into one stream of mesh vertices.
    Gl::GenVertexArrays(1, &dynamicArray_);
    Gl::GenBuffers(1, &dynamicBuffer_);
    Gl::BindVertexArray(dynamicArray_);
    Gl::BindBuffer(GL_ARRAY_BUFFER, dynamicBuffer_);
    SetVertexLayout();
    Gl::BindVertexArray(0);
    initialised_ = true;
}

void Renderer::Shutdown()
{
    if (!initialised_) return;
    ReleaseLayer();
    ReleaseKeptFrame();
    keptProgram_.Release();
    layerProgram_.Release();
    if (layerArray_) Gl::DeleteVertexArrays(1, &layerArray_);
    layerArray_ = 0;
    cache_.Clear();
    for (MeshVariant& v : meshVariants_) v.program.Release();
    currentVariant_ = nullptr;
    overlayProgram_.Release();
    Gl::DeleteVertexArrays(1, &overlayArray_);
    Gl::DeleteBuffers(1, &overlayBuffer_);
    Gl::DeleteVertexArrays(1, &dynamicArray_);
    Gl::DeleteBuffers(1, &dynamicBuffer_);
    if (particleTexture_) Gl::DeleteTextures(1, &particleTexture_);
    particleTexture_ = 0;
    overlayArray_ = overlayBuffer_ = dynamicArray_ = dynamicBuffer_ = 0;
    initialised_ = false;
}

void Renderer::Collect(const SceneObject& object, const glm::mat4& parent)
{
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    const Transform& t = object.GetTransform();
    // Scale visibility: a zero axis hides the whole subtree.
    if (HasZeroAxis(t.LocalScale())) {
        ++culledByScale_;
        return;
    }
    glm::mat4 model = parent * t.LocalMatrix();
    for (const MeshRenderer* r : object.GetComponents<MeshRenderer>()) {
        if (!r->IsEnabled() || !r->mesh || !r->material) continue;
        glm::vec3 position(model[3]);
        float depth = glm::dot(position - eye_, viewForward_);
        (IsTransparent(*r->material) ? transparent_ : opaque_).push_back({r, model, depth, Region{}});
    }
    for (const ParticleSystem* p : object.GetComponents<ParticleSystem>())
        if (p->IsEnabled() && p->ParticleCount() > 0) particleSystems_.emplace_back(p, model);
    for (const TrailEmitter* t : object.GetComponents<TrailEmitter>())
        if (t->IsEnabled() && !t->Points().empty()) trails_.push_back(t);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), model);
}

void Renderer::ApplyMaterialState(const Material& m)
{
    switch (m.blend) {
    case BlendMode::OPAQUE: Gl::Disable(GL_BLEND); break;
    case BlendMode::ALPHA:
        Gl::Enable(GL_BLEND);
        Gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::ADDITIVE:
        Gl::Enable(GL_BLEND);
        Gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    }
    if (m.doubleSided)
        Gl::Disable(GL_CULL_FACE);
    else
        Gl::Enable(GL_CULL_FACE);
    Gl::DepthMask(m.depthWrite ? GL_TRUE : GL_FALSE);
}

void Renderer::DrawItem(const Item& item)
{
    // Drawing part of the frame: what lies wholly outside it cannot change it.
    if (keptScissor_ && !item.region.Empty()
        && (item.region.x1 <= clip_.x0 || item.region.x0 >= clip_.x1 || item.region.y1 <= clip_.y0
            || item.region.y0 >= clip_.y1)) {
        cache_.Touch(item.renderer->material->texture.get());
        return;
    }
    const Material& m = *item.renderer->material;
    const GpuMesh* gpu = cache_.Get(item.renderer->mesh);
    if (!gpu) return;
    ApplyMaterialState(m);
    bool flipped = mirrored_ != (glm::determinant(glm::mat3(item.model)) < 0.0f);
    Gl::FrontFace(flipped ? GL_CW : GL_CCW);
    GLuint texture = cache_.Get(m.texture);
    MeshVariant& v = UseVariant(m.lit, texture != 0);
    if (texture) {
        Gl::ActiveTexture(GL_TEXTURE0);
        Gl::BindTexture(GL_TEXTURE_2D, texture);
    }
    Gl::Uniform4fv(v.uColor, 1, glm::value_ptr(m.color));
    Gl::UniformMatrix4fv(v.uModel, 1, GL_FALSE, glm::value_ptr(item.model));
    if (m.lit) {
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        Gl::UniformMatrix3fv(v.uNormalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    }
    Gl::BindVertexArray(gpu->vertexArray);
    if (gpu->indexCount > 0)
        Gl::DrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    else
        Gl::DrawArrays(GL_TRIANGLES, 0, gpu->vertexCount);
    ++stats_.drawCalls;
    stats_.triangles += (gpu->indexCount > 0 ? gpu->indexCount : gpu->vertexCount) / 3;
}

void Renderer::DrawOpaque(const std::vector<Item>& items)
{
    for (const Item& item : items) DrawItem(item);
}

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
        layerProgram_.Build(LAYER_VERTEX, LAYER_FRAGMENT);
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

void Renderer::Render(const Scene& scene, int width, int height)
{
    Gather(scene, width, height);
    Draw(width, height);
}

std::uint64_t Renderer::Gather(const Scene& scene, int width, int height)
{
    Camera* camera = Camera::Main();
    if (camera && !camera->GetSceneObject().ActiveInHierarchy()) camera = nullptr;
    clear_ = camera ? camera->clearColor : glm::vec4(0.2f, 0.2f, 0.2f, 1.0f);
    culledByScale_ = 0;
    opaque_.clear();
    static_.clear();
    transparent_.clear();
    particleSystems_.clear();
    trails_.clear();
    effectVertices_.clear();
    effectGroups_.clear();
    trailVertices_ = 0;
    effectParticles_ = 0;
    gathered_ = camera && width > 0 && height > 0;
    FrameSignature signature;
    signature.Add(width);
    signature.Add(height);
    signature.Add(clear_);
    signature.Add(gathered_);
    if (!gathered_) return signature.Value();

    eye_ = camera->GetTransform().Position();
    viewForward_ = camera->GetTransform().Forward();
    for (const SceneObject* root : scene.Roots()) Collect(*root, glm::mat4(1.0f));

    // Transparent ones: lower render queue first, then farthest first.
    std::stable_sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) {
        if (a.renderer->material->renderQueue != b.renderer->material->renderQueue)
            return a.renderer->material->renderQueue < b.renderer->material->renderQueue;
        return a.depth > b.depth;
    });
    // Opaque ones roughly front to back, so that hidden fragments fail the depth test early.
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });

    view_ = camera->ViewMatrix();
    glm::mat4 projection = camera->ProjectionMatrix(float(width) / float(height));
    viewProjection_ = projection * view_;
    // Meshes wind counter-clockwise seen from outside. A camera whose transform mirrors the picture (as a
    // left-handed view does) turns that winding round on screen, so the front face follows the camera.
    mirrored_ = glm::determinant(glm::mat3(projection)) * glm::determinant(glm::mat3(view_)) > 0.0f;

    glm::vec3 lightDirection{-0.4f, -1.0f, 0.6f}, lightColor{1.0f}, ambient{0.4f};
    if (const Light* light = scene.FindComponent<Light>()) {
        lightDirection = light->direction;
        lightColor = light->color;
        ambient = light->ambient;
    }
    if (glm::dot(lightDirection, lightDirection) > 0.0f) lightDirection = glm::normalize(lightDirection);
    lightDirection_ = lightDirection;
    lightColor_ = lightColor;
    ambient_ = ambient;

    // The effects' vertices are made here, so that the signature covers them as drawn.
    if (!particleSystems_.empty() || !trails_.empty()) {
        glm::vec3 right(view_[0][0], view_[1][0], view_[2][0]);
        glm::vec3 up(view_[0][1], view_[1][1], view_[2][1]);
        for (const TrailEmitter* trail : trails_) {
            AppendTrail(*trail);
            effectGroups_.push_back(effectVertices_.size());
        }
        trailVertices_ = effectVertices_.size();
        for (const auto& [system, model] : particleSystems_) AppendParticles(*system, model, right, up);
    }

    signature.Add(viewProjection_);
    signature.Add(lightDirection_);
    signature.Add(lightColor_);
    signature.Add(ambient_);
    signature.Add(mirrored_);
    gatheredView_ = signature.Value();
    gatheredItems_.clear();
    for (const auto* items : {&opaque_, &transparent_})
        for (const Item& item : *items) {
            const MeshRenderer& r = *item.renderer;
            const Material& m = *r.material;
            FrameSignature own;
            own.Add(r.mesh.get());
            own.Add(r.mesh->version);
            own.Add(m.color);
            own.Add(m.texture.get());
            own.Add(m.texture ? m.texture->version : 0);
            own.Add(m.blend);
            own.Add(m.lit);
            own.Add(m.doubleSided);
            own.Add(m.depthWrite);
            own.Add(m.renderQueue);
            own.Add(item.model);
            gatheredItems_.push_back({&r, own.Value(), Region{}});
            signature.Add(&r);
            signature.Add(own.Value());
        }
    FrameSignature effects;
    effects.Add(effectVertices_.size());
    effects.Add(effectVertices_.data(), effectVertices_.size() * sizeof(Vertex));
    gatheredEffects_ = effects.Value();
    signature.Add(gatheredEffects_);
    gatheredWidth_ = width;
    gatheredHeight_ = height;
    regionsKnown_ = false;
    return signature.Value();
}

Renderer::Region Renderer::ScreenBounds(const glm::mat4& model, const glm::vec3& lo, const glm::vec3& hi) const
{
    Region r{gatheredWidth_, gatheredHeight_, 0, 0};
    const glm::mat4 toClip = viewProjection_ * model;
    for (int corner = 0; corner < 8; ++corner) {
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
            GatheredItem& g = gatheredItems_[item++];
            const Mesh* mesh = it.renderer->mesh.get();
            auto [found, fresh] = bounds_.try_emplace(mesh);
            MeshBounds& b = found->second;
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
            g.region = b.lo.x <= b.hi.x ? ScreenBounds(it.model, b.lo, b.hi) : Region{};
        }
    // Bounds of meshes that are gone are dropped now and then.
    if (bounds_.size() > 4096) std::erase_if(bounds_, [](const auto& entry) { return entry.second.mesh.expired(); });
    // The effects: each trail, then each particle's quad of six vertices, on its own.
    gatheredEffectRegions_.clear();
    std::size_t start = 0;
    std::vector<std::size_t> ends = effectGroups_;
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
        gatheredEffectRegions_.push_back(r);
        start = end;
    }
    std::size_t index = 0;
    for (auto* items : {&opaque_, &transparent_})
        for (Item& it : *items) it.region = gatheredItems_[index++].region;
}

bool Renderer::ChangedRegions(std::vector<Region>& changed)
{
    changed.clear();
    if (!shownKnown_ || gatheredView_ != shownView_ || !gathered_) return false;
    FindRegions();
    std::size_t matched = 0;
    for (const GatheredItem& g : gatheredItems_) {
        auto it = shown_.find(g.renderer);
        if (it != shown_.end()) ++matched;
        if (it != shown_.end() && it->second.hash == g.hash) continue;
        changed.push_back(g.region);
        if (it != shown_.end()) changed.push_back(it->second.region);
    }
    // Items that were shown and are gone.
    if (matched < shown_.size()) {
        std::unordered_map<const MeshRenderer*, bool> present;
        for (const GatheredItem& g : gatheredItems_) present[g.renderer] = true;
        for (const auto& [renderer, shown] : shown_)
            if (!present.count(renderer)) changed.push_back(shown.region);
    }
    if (gatheredEffects_ != shownEffects_) {
        changed.insert(changed.end(), gatheredEffectRegions_.begin(), gatheredEffectRegions_.end());
        changed.insert(changed.end(), shownEffectRegions_.begin(), shownEffectRegions_.end());
    }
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

bool Renderer::BeginKeptFrame(int width, int height)
{
    if (keptUnsupported_ || !initialised_) return false;
    if (!keptFramebuffer_ || keptWidth_ != width || keptHeight_ != height) {
        ReleaseKeptFrame();
        GLint sampleBuffers = 0;
        Gl::GetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
        if (sampleBuffers > 0 || !MakeColorAndDepth(width, height, WindowDepthFormat(), keptFramebuffer_, keptColor_,
                                     keptDepth_)) {
            keptUnsupported_ = true;
            return false;
        }
        keptWidth_ = width;
        keptHeight_ = height;
    }
    if (!keptProgram_.Id()) {
        keptProgram_.Build(LAYER_VERTEX, FRAME_FRAGMENT);
        keptProgram_.Use();
        Gl::Uniform1i(keptProgram_.Uniform("uFrame"), 0);
        currentVariant_ = nullptr;
        if (!layerArray_) Gl::GenVertexArrays(1, &layerArray_);
    }
    target_ = keptFramebuffer_;
    Gl::BindFramebuffer(GL_FRAMEBUFFER, target_);
    return true;
}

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
    ClipTo(nullptr);
    target_ = 0;
    Gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    keptValid_ = true;
    stats_.keptFrame = true;
    Gl::Viewport(0, 0, keptWidth_, keptHeight_);
    Gl::Disable(GL_BLEND);
    Gl::Disable(GL_CULL_FACE);
    Gl::Disable(GL_DEPTH_TEST);
    keptProgram_.Use();
    currentVariant_ = nullptr;
    Gl::ActiveTexture(GL_TEXTURE0);
    Gl::BindTexture(GL_TEXTURE_2D, keptColor_);
    Gl::BindVertexArray(layerArray_);
    Gl::DrawArrays(GL_TRIANGLES, 0, 3);
    Gl::BindVertexArray(0);
    Gl::Enable(GL_DEPTH_TEST);
}

void Renderer::ReleaseKeptFrame()
{
    if (keptFramebuffer_) Gl::DeleteFramebuffers(1, &keptFramebuffer_);
    if (keptColor_) Gl::DeleteTextures(1, &keptColor_);
    if (keptDepth_) Gl::DeleteTextures(1, &keptDepth_);
    keptFramebuffer_ = keptColor_ = keptDepth_ = 0;
    keptWidth_ = keptHeight_ = 0;
    keptValid_ = false;
}

void Renderer::Draw(int width, int height)
{
    Settle();
    DrawPass(width, height);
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

void Renderer::DrawPass(int width, int height)
{
    stats_.culledByScale = culledByScale_;
    stats_.particles = effectParticles_;
    lastWidth_ = width;
    lastHeight_ = height;
    Gl::Viewport(0, 0, width, height);
    auto clearFrame = [&] {
        Gl::ClearColor(clear_.x, clear_.y, clear_.z, clear_.w);
        Gl::ClearDepth(1.0);
        Gl::DepthMask(GL_TRUE);
        Gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    };
    if (!gathered_) {
        clearFrame();
        return;
    }

    BuildMeshProgram();
    Gl::Enable(GL_DEPTH_TEST);
    Gl::DepthFunc(GL_LEQUAL);
    Gl::CullFace(GL_BACK);
    currentVariant_ = nullptr;

    // Static geometry comes from the kept picture, with its depth, so that what moves is still hidden behind
    // it; the rest is drawn on top as before. Opaque items hide each other by depth alone, so the order of
    // the two groups does not change the picture.
    // While the camera or the light moves a kept picture would be out of date at once: everything is drawn
    // directly until they hold still.
    const View frameView{viewProjection_, lightDirection_, lightColor_, ambient_, clear_, mirrored_};
    const bool viewStill = frameView == lastView_;
    lastView_ = frameView;
    const bool copied = viewStill && !static_.empty() && CopyStaticLayer(static_, width, height, frameView);
    Gl::Viewport(0, 0, width, height);
    if (!copied) {
        clearFrame();
        DrawOpaque(static_);
    }
    DrawOpaque(opaque_);
    for (const Item& item : transparent_) DrawItem(item);
    DrawEffects();

    Gl::BindVertexArray(0);
    Gl::DepthMask(GL_TRUE);
    Gl::Disable(GL_BLEND);
}

void Renderer::AppendParticles(const ParticleSystem& system, const glm::mat4& model, const glm::vec3& right,
    const glm::vec3& up)
{
    const bool local = system.simulationSpace == ParticleSimulationSpace::LOCAL;
    const bool confetti = system.look == ParticleLook::CONFETTI;
    struct Sorted {
        const Particle* particle;
        glm::vec3 position;
        float depth;
    };
    std::vector<Sorted> sorted;
    sorted.reserve(system.ParticleCount());
    for (const Particle& p : system.Particles()) {
        glm::vec3 position = local ? glm::vec3(model * glm::vec4(p.position, 1.0f)) : p.position;
        sorted.push_back({&p, position, glm::dot(position - eye_, viewForward_)});
    }
    // Alpha blending wants the farthest first.
    std::sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });
    for (const Sorted& s : sorted) {
        const Particle& p = *s.particle;
        if (p.size <= 0.0f || p.color.w <= 0.0f) continue;
        float angle = glm::radians(p.rotation);
        float c = std::cos(angle) * p.size * 0.5f, sn = std::sin(angle) * p.size * 0.5f;
        glm::vec3 r = right * c + up * sn;
        glm::vec3 u = up * c - right * sn;
        // The texture holds the soft spot in its left half and a paper strip in its right half. A strip is
        // narrower than long and seems to flip over as it turns: its width swings with the turn.
        float u0 = 0.0f;
        if (confetti) {
            u0 = 0.5f;
            u *= 0.6f * (0.25f + 0.75f * std::fabs(std::cos(angle * 2.3f)));
        }
        Vertex corners[4];
        const glm::vec2 uvs[4] = {{u0, 0}, {u0 + 0.5f, 0}, {u0 + 0.5f, 1}, {u0, 1}};
        const glm::vec3 offsets[4] = {-r - u, r - u, r + u, -r + u};
        for (int i = 0; i < 4; ++i) {
            corners[i].position = s.position + offsets[i];
            corners[i].color = p.color;
            corners[i].uv = uvs[i];
        }
        for (int i : {0, 1, 2, 0, 2, 3}) effectVertices_.push_back(corners[i]);
        ++effectParticles_;
    }
}

void Renderer::AppendTrail(const TrailEmitter& trail)
{
    std::vector<TrailPoint> points(trail.Points().begin(), trail.Points().end());
    TrailPoint head;
    head.position = trail.Head();
    points.push_back(head);
    if (points.size() < 2) return;
    // A ribbon that turns its flat side to the camera along its whole length.
    std::vector<Vertex> strip;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec3& p = points[i].position;
        glm::vec3 tangent = i + 1 < points.size() ? points[i + 1].position - p : p - points[i - 1].position;
        glm::vec3 side = glm::cross(tangent, eye_ - p);
        float length = glm::length(side);
        side = length > 1e-6f ? side / length : glm::vec3(0.0f);
        float half = trail.WidthAt(points[i]) * 0.5f;
        glm::vec4 color = trail.ColorAt(points[i]);
        Vertex a, b;
        a.position = p - side * half;
        b.position = p + side * half;
        a.color = b.color = color;
        // Across the ribbon the spot's middle row: opaque in the centre, soft at the edges.
        a.uv = {0.0f, 0.5f};
        b.uv = {0.5f, 0.5f};
        strip.push_back(a);
        strip.push_back(b);
    }
    for (std::size_t i = 0; i + 3 < strip.size(); i += 2)
        for (std::size_t k : {i, i + 1, i + 3, i, i + 3, i + 2}) effectVertices_.push_back(strip[k]);
}

void Renderer::DrawEffects()
{
    if (effectVertices_.empty()) return;

    if (!particleTexture_) {
        // A soft round spot, so that untextured particles read as puffs rather than squares, and beside it a
        // crisp strip of paper with rounded ends for confetti (a clear border keeps the two apart when filtered).
        Texture spot;
        spot.width = 64;
        spot.height = 32;
        spot.rgba.resize(64 * 32 * 4);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                float a = 0.0f;
                if (x < 32) {
                    float dx = (float(x) + 0.5f) / 16.0f - 1.0f, dy = (float(y) + 0.5f) / 16.0f - 1.0f;
                    float d = std::sqrt(dx * dx + dy * dy);
                    a = std::pow(std::clamp(1.0f - d, 0.0f, 1.0f), 0.7f);
                } else {
                    // Distance outside a rounded rectangle 26 by 26 texels (the quad squeezes it across), in texels.
                    float dx = std::fabs(float(x - 32) + 0.5f - 16.0f) - 10.0f, dy = std::fabs(float(y) + 0.5f - 16.0f) - 10.0f;
                    float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) - 3.0f;
                    a = std::clamp(0.5f - outside, 0.0f, 1.0f);
                }
                std::uint8_t* px = &spot.rgba[std::size_t(y * 64 + x) * 4];
                px[0] = px[1] = px[2] = 255;
                px[3] = std::uint8_t(std::lround(a * 255.0f));
            }
        particleTexture_ = GpuCache::UploadTexture(spot);
    }
    Gl::Enable(GL_BLEND);
    Gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Gl::Disable(GL_CULL_FACE);
    Gl::DepthMask(GL_FALSE);
    glm::mat4 identity(1.0f);
    glm::vec4 white(1.0f);
    MeshVariant& v = UseVariant(false, true);
    Gl::UniformMatrix4fv(v.uModel, 1, GL_FALSE, glm::value_ptr(identity));
    Gl::Uniform4fv(v.uColor, 1, glm::value_ptr(white));
    Gl::ActiveTexture(GL_TEXTURE0);
    Gl::BindTexture(GL_TEXTURE_2D, particleTexture_);
    Gl::BindVertexArray(dynamicArray_);
    Gl::BindBuffer(GL_ARRAY_BUFFER, dynamicBuffer_);
    Gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(effectVertices_.size() * sizeof(Vertex)), effectVertices_.data(),
        GL_STREAM_DRAW);
    Gl::DrawArrays(GL_TRIANGLES, 0, GLsizei(effectVertices_.size()));
    ++stats_.drawCalls;
}

void Renderer::BeginOverlay(int width, int height)
{
    currentVariant_ = nullptr;
    Gl::Viewport(0, 0, width, height);
    Gl::Disable(GL_DEPTH_TEST);
    Gl::Disable(GL_CULL_FACE);
    Gl::DepthMask(GL_FALSE);
    Gl::Enable(GL_BLEND);
    Gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    overlayProgram_.Use();
    glm::mat4 projection = glm::ortho(0.0f, float(width), float(height), 0.0f, -1.0f, 1.0f);
    Gl::UniformMatrix4fv(oProjection_, 1, GL_FALSE, glm::value_ptr(projection));
    Gl::Uniform1i(oTexture_, 0);
    Gl::ActiveTexture(GL_TEXTURE0);
    Gl::BindVertexArray(overlayArray_);
    Gl::BindBuffer(GL_ARRAY_BUFFER, overlayBuffer_);
}

void Renderer::DrawOverlayQuad(const glm::vec2 corners[4], const glm::vec4& color, GLuint texture,
    const glm::vec2 uvs[4])
{
    float data[16];
    for (int i = 0; i < 4; ++i) {
        data[i * 4 + 0] = corners[i].x;
        data[i * 4 + 1] = corners[i].y;
        data[i * 4 + 2] = uvs ? uvs[i].x : 0.0f;
        data[i * 4 + 3] = uvs ? uvs[i].y : 0.0f;
    }
    Gl::BufferSubData(GL_ARRAY_BUFFER, 0, sizeof(data), data);
    Gl::Uniform4fv(oColor_, 1, glm::value_ptr(color));
    Gl::Uniform1i(oUseTexture_, texture ? 1 : 0);
    if (texture) Gl::BindTexture(GL_TEXTURE_2D, texture);
    Gl::DrawArrays(GL_TRIANGLE_FAN, 0, 4);
    ++stats_.drawCalls;
}

void Renderer::EndOverlay()
{
    Gl::BindVertexArray(0);
    Gl::DepthMask(GL_TRUE);
    Gl::Disable(GL_BLEND);
}

} // namespace Engine::Sdl
