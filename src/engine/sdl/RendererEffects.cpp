#include "engine/sdl/Renderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailEmitter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

// Particles and trails: rebuilt every frame as camera-facing quads and ribbons in one stream of vertices.
namespace Engine::Sdl {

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
    // Once a frame, however many parts it is drawn in.
    if (!effectsUploaded_) {
        Gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(effectVertices_.size() * sizeof(Vertex)), effectVertices_.data(),
            GL_STREAM_DRAW);
        effectsUploaded_ = true;
    }
    if (!keptScissor_ || effectRegionEnds_.size() != gatheredEffectRegions_.size()) {
        Gl::DrawArrays(GL_TRIANGLES, 0, GLsizei(effectVertices_.size()));
        ++stats_.drawCalls;
        return;
    }
    // Drawing part of the frame: only the trails and particles that reach into it, in runs.
    auto draw = [&](std::size_t from, std::size_t to) {
        if (to <= from) return;
        Gl::DrawArrays(GL_TRIANGLES, GLint(from), GLsizei(to - from));
        ++stats_.drawCalls;
    };
    std::size_t start = 0, runStart = 0;
    bool inRun = false;
    for (std::size_t i = 0; i < gatheredEffectRegions_.size(); ++i) {
        const Region& r = gatheredEffectRegions_[i];
        const bool reaches = !r.Empty() && r.x1 > clip_.x0 && r.x0 < clip_.x1 && r.y1 > clip_.y0 && r.y0 < clip_.y1;
        if (reaches && !inRun) runStart = start;
        if (!reaches && inRun) draw(runStart, start);
        inRun = reaches;
        start = effectRegionEnds_[i];
    }
    if (inRun) draw(runStart, start);
}

} // namespace Engine::Sdl
