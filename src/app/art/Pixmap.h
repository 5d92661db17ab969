/*
 * Paints textures in memory, with repeatable noise to vary them. A Pixmap starts as transparent
 * black, takes pixels and discs, and is then turned into an engine texture. Later painting covers
 * or blends over earlier, so the order of calls shows. Nothing here locks, so threads may share a
 * Pixmap only while they paint separate pixels, as the background atlas does with one rectangle
 * per picture.
 */
#pragma once
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace App::Art {

// A small integer hash and smooth value noise for procedural textures (deterministic, no state).
inline std::uint32_t Hash(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
inline float Noise(float x, float y, std::uint32_t seed)
{
    // Floor, unlike a plain cast, keeps the cells even below zero: -0.25 falls in cell -1 with fx
    // 0.75.
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const float fx = x - float(ix), fy = y - float(iy);
    auto v = [&](int a, int b) { return float(Hash(a, b, seed) & 0xffff) / 65535.0f; };
    // Smoothing flattens the slope at cell borders, so no creases show there; 0.25 becomes
    // 0.15625.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * sx;
    const float bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

// An RGBA picture being painted, rows from the top.
class Pixmap {
public:
    Pixmap(int width, int height) : width_(width), height_(height), rgba_(std::size_t(width * height) * 4, 0) {}

    void Set(int x, int y, const glm::vec4& color)
    {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        std::uint8_t* px = &rgba_[std::size_t(y * width_ + x) * 4];
        for (int i = 0; i < 4; ++i) px[i] = std::uint8_t(std::clamp(color[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    // A filled disc kept inside the clip rectangle.
    void Disc(int cx, int cy, float radius, const glm::vec4& color, int clipX, int clipY, int clipW, int clipH)
    {
        const int r = int(std::ceil(radius));
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x) {
                if (x < clipX || y < clipY || x >= clipX + clipW || y >= clipY + clipH) continue;
                // The extra 0.5 fills out small discs: at radius 1.25 the limit is 2.06, which
                // takes in the diagonal neighbours at 2.
                if (float((x - cx) * (x - cx) + (y - cy) * (y - cy)) <= radius * radius + 0.5f) Set(x, y, color);
            }
    }
    // A disc blended over what is there, its rim fading out.
    // A disc whose edge fades over `soft` pixels (at least one), kept inside the clip rectangle.
    void SoftDisc(int cx, int cy, float radius, const glm::vec4& color, int clipX, int clipY, int clipW, int clipH,
                  float soft = 1.0f)
    {
        soft = std::max(soft, 1.0f);
        const int r = int(std::ceil(radius + soft * 0.5f)) + 1;
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x) {
                if (x < clipX || y < clipY || x >= clipX + clipW || y >= clipY + clipH) continue;
                const float d = std::sqrt(float((x - cx) * (x - cx) + (y - cy) * (y - cy)));
                // Half the fade lies on each side of the radius: radius 4 with soft 2 is full up
                // to 3, half at 4 and gone at 5.
                const float a = std::clamp((radius + soft * 0.5f - d) / soft, 0.0f, 1.0f) * color.w;
                if (a <= 0.0f) continue;
                // Only the clip test guards this write, unlike Set, so the clip rectangle must lie
                // within the picture. Alpha is left as it was, so a disc over unpainted pixels
                // stays transparent.
                std::uint8_t* px = &rgba_[std::size_t(y * width_ + x) * 4];
                for (int i = 0; i < 3; ++i)
                    px[i] = std::uint8_t(float(px[i]) * (1.0f - a) + std::clamp(color[i], 0.0f, 1.0f) * 255.0f * a + 0.5f);
            }
    }
    std::shared_ptr<Engine::Texture> ToTexture(const std::string& name) const&
    {
        auto texture = std::make_shared<Engine::Texture>();
        texture->name = name;
        texture->width = width_;
        texture->height = height_;
        texture->rgba = rgba_;
        return texture;
    }
    // The same, handing over the pixels instead of copying them.
    std::shared_ptr<Engine::Texture> ToTexture(const std::string& name) &&
    {
        // Chosen by std::move(p).ToTexture(name); the Pixmap has then given up its pixels and must
        // not be painted again.
        auto texture = std::make_shared<Engine::Texture>();
        texture->name = name;
        texture->width = width_;
        texture->height = height_;
        texture->rgba = std::move(rgba_);
        return texture;
    }

private:
    int width_, height_;
    std::vector<std::uint8_t> rgba_;
};

} // namespace App::Art
