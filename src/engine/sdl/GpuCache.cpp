/*
 * Keeps GL copies of engine meshes and textures and hands them out for drawing. Both Get overloads
 * find an entry by the object's address, check through the weak owner that the address still means
 * the same object, and upload again when the stored version differs. Textures also carry the frame
 * count at which they were last asked for; Collect advances that count and drops the ones left
 * behind, so handles from Get should be fetched anew for each frame. A picture is turned upside
 * down on its way to GL, and its smaller mip levels are computed here on the CPU.
 */
#include "engine/sdl/GpuCache.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Engine::Sdl {

// The attribute pointers also record the buffer bound to GL_ARRAY_BUFFER at the time of the call,
// so both the vertex array and its vertex buffer must be bound first.
void SetVertexLayout()
{
    const GLsizei stride = sizeof(Vertex);
    Gl::EnableVertexAttribArray(0);
    Gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    Gl::EnableVertexAttribArray(1);
    Gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    Gl::EnableVertexAttribArray(2);
    Gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    Gl::EnableVertexAttribArray(3);
    Gl::VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
}

GpuCache::~GpuCache() { Clear(); }

void GpuCache::Free(GpuMesh& gpu)
{
    if (gpu.vertexArray) Gl::DeleteVertexArrays(1, &gpu.vertexArray);
    if (gpu.vertexBuffer) Gl::DeleteBuffers(1, &gpu.vertexBuffer);
    if (gpu.indexBuffer) Gl::DeleteBuffers(1, &gpu.indexBuffer);
    // Back to zero names, so a second Free does nothing and a later Upload creates new objects.
    gpu = GpuMesh{};
}

void GpuCache::Upload(const Mesh& mesh, GpuMesh& gpu)
{
    // The layout is stored in the vertex array once. Later uploads replace only the contents of
    // the same buffers, so it stays valid.
    if (!gpu.vertexArray) {
        Gl::GenVertexArrays(1, &gpu.vertexArray);
        Gl::GenBuffers(1, &gpu.vertexBuffer);
        Gl::BindVertexArray(gpu.vertexArray);
        Gl::BindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        SetVertexLayout();
    } else {
        Gl::BindVertexArray(gpu.vertexArray);
        Gl::BindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    }
    Gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
        GL_STATIC_DRAW);
    // The element buffer binding belongs to the bound vertex array, which is how a later indexed
    // draw finds it. A mesh that has lost its indices keeps its old index buffer, but an
    // indexCount of 0 makes the renderer ignore it.
    if (!mesh.indices.empty()) {
        if (!gpu.indexBuffer) Gl::GenBuffers(1, &gpu.indexBuffer);
        Gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        Gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)),
            mesh.indices.data(), GL_STATIC_DRAW);
    }
    gpu.indexCount = GLsizei(mesh.indices.size());
    gpu.vertexCount = GLsizei(mesh.vertices.size());
    // Unbound so that a later element buffer binding cannot land in this mesh's vertex array.
    Gl::BindVertexArray(0);
}

// The pointer leads into the map's node. Other insertions do not move it, but it dies when Collect
// or Clear removes the entry.
const GpuMesh* GpuCache::Get(const std::shared_ptr<Mesh>& mesh)
{
    if (!mesh || mesh->vertices.empty()) return nullptr;
    auto [it, inserted] = meshes_.try_emplace(mesh.get());
    MeshEntry& entry = it->second;
    // A dead mesh's address can be reused by a new one: treat that as a fresh entry.
    bool stale = !inserted && entry.owner.lock() != mesh;
    // The version alone would not do: a new mesh at a dead one's address may carry the same
    // number. A stale entry's GL objects are reused and overwritten.
    if (inserted || stale || entry.version != mesh->version) {
        entry.owner = mesh;
        entry.version = mesh->version;
        Upload(*mesh, entry.gpu);
        ++uploads_;
    }
    return &entry.gpu;
}

namespace {
constexpr std::size_t UPLOAD_BAND_BYTES = 256 * 1024;

// The next smaller mip level by a 2 x 2 box filter, rows from the top as the engine holds them. Rows pair up
// from the bottom (GL's first row) and an odd side's last row or column counts twice, so the levels are those
// of the picture as uploaded.
std::vector<std::uint8_t> HalfSize(const std::vector<std::uint8_t>& rgba, int width, int height, int& outWidth,
                                   int& outHeight)
{
    outWidth = std::max(1, width / 2);
    outHeight = std::max(1, height / 2);
    std::vector<std::uint8_t> half(std::size_t(outWidth) * std::size_t(outHeight) * 4);
    for (int y = 0; y < outHeight; ++y) {
        // With height 4, output row 0 has up = 1 and averages rows 1 and 0; output row 1 has up =
        // 0 and averages rows 3 and 2. For a side of 1 the clamps make both samples the same row
        // or column.
        const int up = outHeight - 1 - y; // this row counted from the bottom
        const int y0 = height - 1 - std::min(2 * up, height - 1), y1 = height - 1 - std::min(2 * up + 1, height - 1);
        for (int x = 0; x < outWidth; ++x) {
            const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
            const std::uint8_t* a = &rgba[(std::size_t(y0) * std::size_t(width) + std::size_t(x0)) * 4];
            const std::uint8_t* b = &rgba[(std::size_t(y0) * std::size_t(width) + std::size_t(x1)) * 4];
            const std::uint8_t* c = &rgba[(std::size_t(y1) * std::size_t(width) + std::size_t(x0)) * 4];
            const std::uint8_t* d = &rgba[(std::size_t(y1) * std::size_t(width) + std::size_t(x1)) * 4];
            std::uint8_t* out = &half[(std::size_t(y) * std::size_t(outWidth) + std::size_t(x)) * 4];
            // Adding 2 rounds to nearest: a sum of 10 gives 3, not 2. The sum is done in int, so
            // four values of 255 do not overflow.
            for (int k = 0; k < 4; ++k) out[k] = std::uint8_t((a[k] + b[k] + c[k] + d[k] + 2) / 4);
        }
    }
    return half;
}
} // namespace

// Passing an existing name refills that texture, so the name stays the same across uploads; 0
// creates one. The texture is left bound on the active unit.
GLuint GpuCache::UploadTexture(const Texture& texture, GLuint existing)
{
    GLuint id = existing;
    if (!id) Gl::GenTextures(1, &id);
    Gl::BindTexture(GL_TEXTURE_2D, id);
    Gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Turned over into place a band of rows at a time: a large picture needs no whole second copy.
    auto upload = [](int level, int width, int height, const std::uint8_t* pixels) {
        const std::size_t row = std::size_t(width) * 4;
        // A picture 1024 wide has rows of 4096 bytes, hence bands of 64 rows. A row longer than
        // the band size would give 0, so at least one row is taken.
        const int band = std::max(1, int(UPLOAD_BAND_BYTES / row));
        // A null pointer only reserves storage for the level; the bands below fill it.
        Gl::TexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        std::vector<std::uint8_t> flipped(row * std::size_t(std::min(band, height)));
        for (int top = 0; top < height; top += band) {
            const int rows = std::min(band, height - top);
            // GL row r of the band holds the picture's row (top + rows - 1 - r).
            for (int r = 0; r < rows; ++r)
                std::copy_n(pixels + row * std::size_t(top + rows - 1 - r), row, flipped.data() + row * std::size_t(r));
            // For height 100 and bands of 64, the top band of 64 rows goes to GL row 36 and the
            // remaining 36 rows go to GL row 0.
            Gl::TexSubImage2D(GL_TEXTURE_2D, level, 0, height - top - rows, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                flipped.data());
        }
    };
    upload(0, texture.width, texture.height, texture.rgba.data());
    if (texture.smooth && texture.mipmaps) {
        // The smaller levels are made here rather than by glGenerateMipmap: a software renderer builds and
        // compiles a drawing pipeline for that the first time, a tenth of a second before the first picture.
        int width = texture.width, height = texture.height, level = 0;
        std::vector<std::uint8_t> pixels;
        // Runs until both sides are 1: an 8 x 2 picture gives 4 x 1, 2 x 1 and 1 x 1, so level
        // ends at 3.
        while (width > 1 || height > 1) {
            int w = 0, h = 0;
            // The result is complete before it replaces pixels, so the previous level can serve as
            // its source.
            pixels = HalfSize(level == 0 ? texture.rgba : pixels, width, height, w, h);
            width = w;
            height = h;
            upload(++level, width, height, pixels.data());
        }
        // Set each time because the name may be reused: an earlier upload without mipmaps would
        // have left the limit at 0.
        Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
        Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        const GLint filter = texture.smooth ? GL_LINEAR : GL_NEAREST;
        // Limits GL to level 0, so smaller levels left from an earlier picture under this name
        // play no part.
        Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

GLuint GpuCache::Get(const std::shared_ptr<Texture>& texture)
{
    if (!texture) return 0;
    // Up to date on the GPU: the engine's pixels may already be gone.
    if (auto it = textures_.find(texture.get());
        it != textures_.end() && it->second.version == texture->version && it->second.owner.lock() == texture) {
        it->second.lastUsed = frame_;
        return it->second.id;
    }
    // Comes before the size check and the storing of the version, so that both read the texture as
    // painting leaves it.
    texture->EnsurePainted();
    // Too few pixels for the stated size would make the upload read past the end of the vector.
    if (texture->width <= 0 || texture->height <= 0
        || texture->rgba.size() < std::size_t(texture->width) * std::size_t(texture->height) * 4)
        return 0;
    auto [it, inserted] = textures_.try_emplace(texture.get());
    TextureEntry& entry = it->second;
    entry.owner = texture;
    entry.version = texture->version;
    // A new entry has id 0 and gets a new GL texture; an outdated one is refilled under its old
    // name.
    entry.id = UploadTexture(*texture, entry.id);
    ++uploads_;
    entry.lastUsed = frame_;
    if (texture->releaseAfterUpload) texture->Unpaint();
    return entry.id;
}

void GpuCache::Touch(const Texture* texture)
{
    // Only refreshes an entry that exists. An unknown or null pointer finds none, and nothing is
    // uploaded.
    if (auto it = textures_.find(texture); it != textures_.end()) it->second.lastUsed = frame_;
}

void GpuCache::Collect()
{
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            Free(it->second.gpu);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A texture last used at count 10 survives until the count is 610 and is freed at 611.
        // Meshes have no such limit and go only with their owner.
        if (it->second.owner.expired() || frame_ - it->second.lastUsed > UNUSED_FRAMES) {
            if (it->second.id) Gl::DeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Emptying the maps makes a second call harmless, such as the destructor's after an explicit
// Clear.
void GpuCache::Clear()
{
    if (!Gl::DeleteBuffers) return; // no context was ever made
    for (auto& [key, entry] : meshes_) Free(entry.gpu);
    for (auto& [key, entry] : textures_)
        if (entry.id) Gl::DeleteTextures(1, &entry.id);
    meshes_.clear();
    textures_.clear();
}

} // namespace Engine::Sdl
