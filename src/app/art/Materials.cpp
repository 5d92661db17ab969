/*
 * Creates the materials and meshes of the art code on first request and keeps them in
 * function-local statics for the rest of the program. Callers receive the shared object itself, so
 * whoever needs a variation has to copy it first.
 */
#include "app/art/Materials.h"

#include <cmath>
#include <map>

namespace App::Art {

std::shared_ptr<Engine::Material> LitMaterial()
{
    static const auto material = [] {
        auto m = std::make_shared<Engine::Material>();
        m->name = "lit";
        return m;
    }();
    return material;
}

std::shared_ptr<Engine::Material> UnlitMaterial()
{
    static const auto material = [] {
        auto m = std::make_shared<Engine::Material>();
        m->name = "unlit";
        m->lit = false;
        return m;
    }();
    return material;
}

// Only the name is the key. A second call with the same name but another lit or queue value gets
// the first material unchanged, so different settings need different names.
std::shared_ptr<Engine::Material> TranslucentMaterial(const std::string& name, bool lit, int queue)
{
    static std::map<std::string, std::shared_ptr<Engine::Material>> cache;
    auto& slot = cache[name];
    if (!slot) {
        slot = std::make_shared<Engine::Material>();
        slot->name = name;
        slot->blend = Engine::BlendMode::ALPHA;
        slot->lit = lit;
        slot->doubleSided = true;
        // Without depth writes, a translucent surface does not hide what is drawn behind it later.
        slot->depthWrite = false;
        slot->renderQueue = queue;
    }
    return slot;
}

std::shared_ptr<Engine::Material> ShadowMaterial()
{
    static const auto material = [] {
        auto texture = std::make_shared<Engine::Texture>();
        texture->name = "shadow";
        texture->width = texture->height = 64;
        texture->rgba.resize(64 * 64 * 4);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Pixel centres mapped to -1..1, so x = 0 gives -0.984 and x = 31 gives -0.016.
                const float dx = (float(x) + 0.5f) / 32.0f - 1.0f, dy = (float(y) + 0.5f) / 32.0f - 1.0f;
                const float d = std::sqrt(dx * dx + dy * dy);
                const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
                std::uint8_t* px = &texture->rgba[std::size_t(y * 64 + x) * 4];
                px[0] = px[1] = px[2] = 0;
                // A smoothstep fades the alpha without a visible rim: halfway out, a = 0.5 gives
                // 128. From radius 1 outwards, as in the corners, it is 0.
                px[3] = std::uint8_t(std::lround(a * a * (3.0f - 2.0f * a) * 255.0f));
            }
        auto m = std::make_shared<Engine::Material>();
        m->name = "shadow";
        m->texture = texture;
        m->color = glm::vec4(1, 1, 1, 0.45f);
        m->blend = Engine::BlendMode::ALPHA;
        m->lit = false;
        m->depthWrite = false;
        m->renderQueue = -10;
        return m;
    }();
    return material;
}

std::shared_ptr<Engine::Mesh> CachedMesh(const std::string& name, const std::function<std::shared_ptr<Engine::Mesh>()>& make)
{
    static std::map<std::string, std::shared_ptr<Engine::Mesh>> cache;
    auto& slot = cache[name];
    // The maker runs only while the slot is empty, so anything that changes the shape belongs in
    // the name. The maker may itself ask for another mesh, because references into a std::map
    // survive insertions.
    if (!slot) slot = make();
    return slot;
}

} // namespace App::Art
