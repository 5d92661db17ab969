#include "engine/sdl/Renderer.h"

#include <glm/gtc/type_ptr.hpp>

// Getting the drawing states ready before a scene needs them (see Prepare in the header).
namespace Engine::Sdl {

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
        state.mipmaps = material.texture->mipmaps;
    }
    prepared_.push_back(std::move(state));
}

void Renderer::PrepareStep()
{
    if (!initialised_) return;
    // Preparing draws into the window's back buffer: where that is the kept picture, it is one no longer.
    if ((warmLayer_ || !prepared_.empty()) && keptInWindow_) keptValid_ = false;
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
        standIn.mipmaps = state.mipmaps;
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
    effectsUploaded_ = false;
    Gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(corners)), corners, GL_STREAM_DRAW);
    Gl::DrawArrays(GL_TRIANGLES, 0, 3);
    // The static layer's buffers have formats of their own, and code is compiled for each; only opaque
    // materials go into the layer.
    if (layerFramebuffer_ && state.material.blend == BlendMode::OPAQUE) {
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

} // namespace Engine::Sdl
