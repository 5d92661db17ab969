#pragma once
#include "engine/render/Mesh.h"
#include "engine/sdl/GlFunctions.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Engine::Sdl {

// Describes Engine::Vertex to the bound vertex array: position, normal, colour, uv at locations 0 to 3.
void SetVertexLayout();

struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;  // 0: draw the vertices as a plain triangle list
    GLsizei vertexCount = 0;
};

// GPU copies of meshes and textures, keyed by the engine object they mirror. An entry is uploaded when first
// drawn, uploaded again when the object's version changes, and freed once the object itself has died. A texture
// not drawn for UNUSED_FRAMES frames (another theme's art) is freed too, and uploaded again when it next shows.
class GpuCache {
public:
    GpuCache() = default;
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    // nullptr for an empty mesh.
    const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh);
    // 0 for a missing or empty texture.
    GLuint Get(const std::shared_ptr<Texture>& texture);

    // Frees entries whose engine objects are gone, and textures long unused; call once a frame.
    void Collect();
    // The texture is still on screen without being drawn (in a kept picture): it stays.
    void Touch(const Texture* texture);
    static constexpr std::uint64_t UNUSED_FRAMES = 600;
    // Frees everything (before the context goes away).
    void Clear();

    std::size_t MeshCount() const { return meshes_.size(); }
    std::size_t TextureCount() const { return textures_.size(); }
    std::uint64_t Uploads() const { return uploads_; }

    // Rows from the top in the engine, bottom-up in GL: uv (0, 0) is the image's bottom-left corner.
    static GLuint UploadTexture(const Texture& texture, GLuint existing = 0);

private:
    struct MeshEntry {
        std::weak_ptr<Mesh> owner;
        std::uint64_t version = 0;
        GpuMesh gpu;
    };
    struct TextureEntry {
        std::weak_ptr<Texture> owner;
        std::uint64_t version = 0;
        GLuint id = 0;
        std::uint64_t lastUsed = 0;
    };
    static void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Free(GpuMesh& gpu);

    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    std::unordered_map<const Texture*, TextureEntry> textures_;
    std::uint64_t uploads_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace Engine::Sdl
