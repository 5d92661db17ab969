#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};
    glm::vec2 uv{0.0f};
};

// Triangle mesh in object space. Back ends upload it once and again whenever the version changes.
struct Mesh {
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::uint64_t version = 0;

    void Touch() { ++version; }
};

// RGBA8 image, rows from the top.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool smooth = true;
    // Smooth art always shown larger than its texels (a sky filling the window) needs no smaller levels.
    bool mipmaps = true;
    std::uint64_t version = 0;
    // Painted-later art whose pixels the renderer lets go once it holds its own copy: they are painted again
    // if that copy is ever freed and the texture shows again.
    bool releaseAfterUpload = false;

    // Art that costs time to paint can be painted on first need: width and height are known at once, `rgba` is
    // filled by the painter the first time EnsurePainted runs (the renderer calls it before uploading; a worker
    // may call it earlier). Safe to call from several threads.
    void PaintLater(std::function<void(Texture&)> painter);
    void EnsurePainted();
    // Drops the pixels of painted-later art, to be painted anew on the next EnsurePainted; no other thread may
    // be painting it.
    void Unpaint();

private:
    struct Painting {
        std::once_flag once;
        std::function<void(Texture&)> painter;
        std::atomic<bool> done{false};
    };
    std::shared_ptr<Painting> painting_;
};

inline void Texture::PaintLater(std::function<void(Texture&)> painter)
{
    painting_ = std::make_shared<Painting>();
    painting_->painter = std::move(painter);
}

inline void Texture::EnsurePainted()
{
    if (!painting_) return;
    std::call_once(painting_->once, [this] {
        painting_->painter(*this);
        painting_->done = true;
    });
}


inline void Texture::Unpaint()
{
    if (!painting_ || !painting_->done) return;
    auto again = std::make_shared<Painting>();
    again->painter = painting_->painter;
    painting_ = std::move(again);
    std::vector<std::uint8_t>().swap(rgba);
}

enum class BlendMode { OPAQUE, ALPHA, ADDITIVE };

struct Material {
    std::string name;
    glm::vec4 color{1.0f};
    std::shared_ptr<Texture> texture;
    BlendMode blend = BlendMode::OPAQUE;
    bool lit = true;
    bool doubleSided = false;
    bool depthWrite = true;
    // Drawing order among transparent materials (higher draws later).
    int renderQueue = 0;
};

} // namespace Engine
