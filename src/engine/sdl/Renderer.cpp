/*
 * Draws a scene in two steps and the interface on top of it. Gather walks the object tree, sorts
 * what is visible into lists, builds the effects' vertices and returns a signature of everything
 * that shapes the picture; Draw then turns those lists into GL calls. The lists hold plain
 * pointers to scene components, so the scene must not lose any between the two steps. Mesh and
 * texture handles come from cache_, and shader programs from small tables of variants. Overlay
 * quads are drawn between BeginOverlay and EndOverlay, and Initialise must come before any
 * drawing.
 */
#include "engine/sdl/Renderer.h"

#include "engine/sdl/FrameSignature.h"
#include "engine/sdl/RendererShaders.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailEmitter.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace Engine::Sdl {
namespace {

// Only an exact zero counts; a scale of 0.001 is still drawn. A zero axis would also leave
// DrawItem with a matrix that has no inverse.
bool HasZeroAxis(const glm::vec3& s) { return s.x == 0.0f || s.y == 0.0f || s.z == 0.0f; }

bool IsTransparent(const Material& m) { return m.blend != BlendMode::OPAQUE; }

} // namespace

Renderer::Renderer() = default;
// Shutdown makes GL calls, so unless it has already run, the context must still be current here.
Renderer::~Renderer() { Shutdown(); }

void Renderer::WarmUp() { BuildMeshProgram(); }

void Renderer::BuildMeshProgram()
{
    // The first program stands for all four, which makes this cheap enough for DrawPass to call
    // every time.
    if (meshVariants_[0].program.Id()) return;
    for (int lit = 0; lit < 2; ++lit)
        for (int textured = 0; textured < 2; ++textured) {
            // The index is lit * 2 + textured, so lit without a texture is 2. UseVariant computes
            // the same index.
            MeshVariant& v = meshVariants_[lit * 2 + textured];
            // GLSL wants #version ahead of everything else, so the defines follow it and the
            // shared shader text comes last.
            const std::string head = std::string("#version 330 core\n#define LIT ") + (lit ? "1" : "0")
                + "\n#define TEXTURED " + (textured ? "1" : "0") + "\n";
            v.program.Build((head + Shaders::MESH_VERTEX).c_str(), (head + Shaders::MESH_FRAGMENT).c_str());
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

Renderer::MeshVariant& Renderer::UseVariant(bool lit, bool textured)
{
    MeshVariant& v = meshVariants_[(lit ? 2 : 0) + (textured ? 1 : 0)];
    // currentVariant_ must name the program really in use. Code that binds another program has to
    // reset it to null, as BeginOverlay does, or the switch would be skipped here.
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
    for (int textured = 0; textured < 2; ++textured) {
        OverlayVariant& v = overlayVariants_[textured];
        const std::string head = std::string("#version 330 core\n#define TEXTURED ") + (textured ? "1" : "0") + "\n";
        v.program.Build((head + Shaders::OVERLAY_VERTEX).c_str(), (head + Shaders::OVERLAY_FRAGMENT).c_str());
        v.uProjection = v.program.Uniform("uProjection");
        v.uColor = v.program.Uniform("uColor");
        v.uTexture = v.program.Uniform("uTexture");
    }

    Gl::GenVertexArrays(1, &overlayArray_);
    Gl::GenBuffers(1, &overlayBuffer_);
    Gl::BindVertexArray(overlayArray_);
    Gl::BindBuffer(GL_ARRAY_BUFFER, overlayBuffer_);
    // Room for four corners of four floats each, position then uv: 64 bytes. DrawOverlayQuad
    // rewrites this storage for each quad.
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
    // The layout remembers dynamicBuffer_ although it has no storage yet, so the effect vertices
    // must later go into this same buffer.
    SetVertexLayout();
    Gl::BindVertexArray(0);
    initialised_ = true;
}

void Renderer::Shutdown()
{
    // Makes a second call harmless, so the destructor after an explicit Shutdown issues no GL
    // calls.
    if (!initialised_) return;
    ReleaseLayer();
    ReleaseKeptFrame();
    colorCopyProgram_.Release();
    layerProgram_.Release();
    if (layerArray_) Gl::DeleteVertexArrays(1, &layerArray_);
    layerArray_ = 0;
    // Emptied while the context still exists; the cache's own destructor then finds nothing to
    // delete.
    cache_.Clear();
    for (MeshVariant& v : meshVariants_) v.program.Release();
    currentVariant_ = nullptr;
    for (OverlayVariant& v : overlayVariants_) v.program.Release();
    Gl::DeleteVertexArrays(1, &overlayArray_);
    Gl::DeleteBuffers(1, &overlayBuffer_);
    Gl::DeleteVertexArrays(1, &dynamicArray_);
    Gl::DeleteBuffers(1, &dynamicBuffer_);
    if (particleTexture_) Gl::DeleteTextures(1, &particleTexture_);
    particleTexture_ = 0;
    overlayArray_ = overlayBuffer_ = dynamicArray_ = dynamicBuffer_ = 0;
    initialised_ = false;
}

// Walks depth first, passing each object's matrix down as its children's parent. An inactive or
// destroyed object ends the walk for its whole subtree.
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
        // Items without a mesh or material stop here, which is why Gather and DrawItem use both
        // pointers unchecked.
        if (!r->IsEnabled() || !r->mesh || !r->material) continue;
        glm::vec3 position(model[3]);
        // Distance along the view direction, measured at the object's origin: with the eye at zero
        // looking along +z, an object at (3, 0, 10) has depth 10.
        float depth = glm::dot(position - eye_, viewForward_);
        (IsTransparent(*r->material) ? transparent_ : opaque_).push_back({r, model, depth, Region{}});
    }
    for (const ParticleSystem* p : object.GetComponents<ParticleSystem>())
        if (p->IsEnabled() && p->ParticleCount() > 0) particleSystems_.emplace_back(p, model);
    for (const TrailEmitter* t : object.GetComponents<TrailEmitter>())
        if (t->IsEnabled() && !t->Points().empty()) trails_.push_back(t);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), model);
}

// Sets blending, culling and depth writing on every call, so that no item inherits them from the
// one before.
void Renderer::ApplyMaterialState(const Material& m)
{
    switch (m.blend) {
    case BlendMode::OPAQUE: Gl::Disable(GL_BLEND); break;
    case BlendMode::ALPHA:
        Gl::Enable(GL_BLEND);
        // Alpha has factors of its own so that the target's coverage is right: 0.5 drawn over 1
        // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
        Gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::ADDITIVE:
        Gl::Enable(GL_BLEND);
        // Adds light to the colour and leaves the target's alpha as it was.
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
        // The texture is still visible in the kept part of the frame; without this it would age
        // and be freed by the cache.
        cache_.Touch(item.renderer->material->texture.get());
        return;
    }
    const Material& m = *item.renderer->material;
    const GpuMesh* gpu = cache_.Get(item.renderer->mesh);
    if (!gpu) return;
    ApplyMaterialState(m);
    // A negative determinant means that the model mirrors, as a scale of (-1, 1, 1) does. A
    // mirroring camera and a mirroring model cancel out, so only one of the two turns the winding.
    bool flipped = mirrored_ != (glm::determinant(glm::mat3(item.model)) < 0.0f);
    Gl::FrontFace(flipped ? GL_CW : GL_CCW);
    GLuint texture = cache_.Get(m.texture);
    // A texture that is missing or could not be uploaded has handle 0, and the mesh is then drawn
    // in its plain colour.
    MeshVariant& v = UseVariant(m.lit, texture != 0);
    if (texture) {
        Gl::ActiveTexture(GL_TEXTURE0);
        Gl::BindTexture(GL_TEXTURE_2D, texture);
    }
    Gl::Uniform4fv(v.uColor, 1, glm::value_ptr(m.color));
    Gl::UniformMatrix4fv(v.uModel, 1, GL_FALSE, glm::value_ptr(item.model));
    if (m.lit) {
        // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1,
        // 1) the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the stretched
        // surface.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        Gl::UniformMatrix3fv(v.uNormalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    }
    // Bound only now, because an upload inside cache_.Get leaves no vertex array bound.
    Gl::BindVertexArray(gpu->vertexArray);
    if (gpu->indexCount > 0)
        Gl::DrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    else
        Gl::DrawArrays(GL_TRIANGLES, 0, gpu->vertexCount);
    ++stats_.drawCalls;
    // Three indices, or three plain vertices, make a triangle: 36 indices count as 12.
    stats_.triangles += (gpu->indexCount > 0 ? gpu->indexCount : gpu->vertexCount) / 3;
}

void Renderer::DrawOpaque(const std::vector<Item>& items)
{
    for (const Item& item : items) DrawItem(item);
}


void Renderer::Render(const Scene& scene, int width, int height)
{
    Gather(scene, width, height);
    Draw(width, height);
}

// Must run before Draw for each new picture. The signature covers the size, clear colour, camera,
// light, items and effects, so a change in one of them shows in the returned value.
std::uint64_t Renderer::Gather(const Scene& scene, int width, int height)
{
    Camera* camera = Camera::Main();
    // An inactive main camera counts as none, and the frame is then only cleared.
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
    effectsUploaded_ = false;
    trailVertices_ = 0;
    effectParticles_ = 0;
    // A zero height would also divide by zero in the aspect ratio below.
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

    // These values light a scene that has no Light component.
    glm::vec3 lightDirection{-0.4f, -1.0f, 0.6f}, lightColor{1.0f}, ambient{0.4f};
    if (const Light* light = scene.FindComponent<Light>()) {
        lightDirection = light->direction;
        lightColor = light->color;
        ambient = light->ambient;
    }
    // A zero direction is left alone, since normalising it would divide by zero.
    if (glm::dot(lightDirection, lightDirection) > 0.0f) lightDirection = glm::normalize(lightDirection);
    lightDirection_ = lightDirection;
    lightColor_ = lightColor;
    ambient_ = ambient;

    // The effects' vertices are made here, so that the signature covers them as drawn.
    if (!particleSystems_.empty() || !trails_.empty()) {
        // The first two rows of the view rotation are the camera's right and up in world space.
        // glm indexes by column first, hence [0][0], [1][0], [2][0].
        glm::vec3 right(view_[0][0], view_[1][0], view_[2][0]);
        glm::vec3 up(view_[0][1], view_[1][1], view_[2][1]);
        for (const TrailEmitter* trail : trails_) {
            AppendTrail(*trail);
            // Stores where each trail ends: trails of 30 and 12 vertices give 30 and 42. Trails
            // come first in the vertex list, and trailVertices_ marks where the particles begin.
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
    // Taken before the items are added, so it changes with the size, clear colour, camera and
    // light but not with a moving object.
    gatheredView_ = signature.Value();
    gatheredItems_.clear();
    for (const auto* items : {&opaque_, &transparent_})
        for (const Item& item : *items) {
            const MeshRenderer& r = *item.renderer;
            const Material& m = *r.material;
            FrameSignature own;
            // The address tells which mesh it is, the version whether its contents have changed.
            // The texture below is covered in the same way, with 0 standing in when there is none.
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
            // Each item keeps its own value, so that a change can be traced to single items and
            // not just to the whole frame.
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
    // The regions stored above are blank and have to be worked out again for this gather.
    regionsKnown_ = false;
    return signature.Value();
}

void Renderer::Draw(int width, int height)
{
    Settle();
    DrawPass(width, height);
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
        // Clearing depth obeys the depth mask, which an earlier transparent item or the overlay
        // may have switched off.
        Gl::DepthMask(GL_TRUE);
        Gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    };
    if (!gathered_) {
        clearFrame();
        return;
    }

    BuildMeshProgram();
    Gl::Enable(GL_DEPTH_TEST);
    // Less-or-equal lets a surface drawn later at the same depth still show.
    Gl::DepthFunc(GL_LEQUAL);
    Gl::CullFace(GL_BACK);
    // Other programs, such as the overlay's, may have been in use since the last pass.
    currentVariant_ = nullptr;

    // Static geometry comes from the kept picture, with its depth, so that what moves is still hidden behind
    // it; the rest is drawn on top as before. Opaque items hide each other by depth alone, so the order of
    // the two groups does not change the picture.
    // While the camera or the light moves a kept picture would be out of date at once: everything is drawn
    // directly until they hold still.
    const View frameView{viewProjection_, lightDirection_, lightColor_, ambient_, clear_, mirrored_};
    // The first frame after a camera or light movement still differs from lastView_ and is drawn
    // directly; the next one with the same view can use the kept picture.
    const bool viewStill = frameView == lastView_;
    lastView_ = frameView;
    const bool copied = viewStill && !static_.empty() && CopyStaticLayer(static_, width, height, frameView);
    // Set again so that the drawing below does not depend on the viewport CopyStaticLayer leaves.
    Gl::Viewport(0, 0, width, height);
    // Clearing after a successful copy would wipe out the copied colour and depth, so it belongs
    // to the direct path only.
    if (!copied) {
        clearFrame();
        DrawOpaque(static_);
    }
    DrawOpaque(opaque_);
    // After the opaque items, so that these blend over finished colours and are hidden by complete
    // depth; the order from Gather must be kept.
    for (const Item& item : transparent_) DrawItem(item);
    DrawEffects();

    Gl::BindVertexArray(0);
    Gl::DepthMask(GL_TRUE);
    Gl::Disable(GL_BLEND);
}

void Renderer::BeginOverlay(int width, int height)
{
    currentVariant_ = nullptr;
    Gl::Viewport(0, 0, width, height);
    Gl::Disable(GL_DEPTH_TEST);
    // The projection below turns y over and quads may come in either winding, so culling could
    // drop them.
    Gl::Disable(GL_CULL_FACE);
    Gl::DepthMask(GL_FALSE);
    Gl::Enable(GL_BLEND);
    Gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Positions are in pixels from the top left with y downwards: at 800 x 600 the point (400,
    // 300) is the centre of the screen.
    const glm::mat4 projection = glm::ortho(0.0f, float(width), float(height), 0.0f, -1.0f, 1.0f);
    for (OverlayVariant& v : overlayVariants_) {
        v.program.Use();
        Gl::UniformMatrix4fv(v.uProjection, 1, GL_FALSE, glm::value_ptr(projection));
        Gl::Uniform1i(v.uTexture, 0);
    }
    // The loop ends with the textured program in use, and this records it; otherwise the first
    // quad might draw with the wrong one.
    overlayVariant_ = 1;
    Gl::ActiveTexture(GL_TEXTURE0);
    Gl::BindVertexArray(overlayArray_);
    Gl::BindBuffer(GL_ARRAY_BUFFER, overlayBuffer_);
}

// Relies on the vertex array and buffer that BeginOverlay bound. The corners must follow the
// outline, since the fan makes triangles 0-1-2 and 0-2-3. uvs may be null, which gives (0, 0) at
// the four corners.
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
    const int textured = texture ? 1 : 0;
    OverlayVariant& v = overlayVariants_[textured];
    if (overlayVariant_ != textured) {
        v.program.Use();
        overlayVariant_ = textured;
    }
    Gl::Uniform4fv(v.uColor, 1, glm::value_ptr(color));
    if (texture) Gl::BindTexture(GL_TEXTURE_2D, texture);
    Gl::DrawArrays(GL_TRIANGLE_FAN, 0, 4);
    ++stats_.drawCalls;
}

// Depth test and culling stay off here; DrawPass and ApplyMaterialState set them again for the
// next 3D frame.
void Renderer::EndOverlay()
{
    Gl::BindVertexArray(0);
    Gl::DepthMask(GL_TRUE);
    Gl::Disable(GL_BLEND);
}

} // namespace Engine::Sdl
