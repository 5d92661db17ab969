#include "app/art/ThemeSurfaces.h"

#include "app/art/Pixmap.h"
#include "app/art/ThemeArt.h"

#include <algorithm>
#include <cmath>

namespace App::Art {

namespace {
constexpr float PI = 3.14159265358979f;

bool OneOf(const std::string& s, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return s == n; });
}
} // namespace

bool IsTileStyle(const std::string& s) { return OneOf(s, {"grass", "sand", "stone", "snow"}); }
bool IsWallStyle(const std::string& s) { return OneOf(s, {"fence", "hedge", "stone", "ice", "reeds"}); }
bool IsBackgroundShape(const std::string& s) { return OneOf(s, {"hills", "dunes", "peaks"}); }
bool IsDetailStyle(const std::string& s) { return OneOf(s, {"flowers", "leaves", "stars", "petals", "snow", "clouds"}); }

glm::vec4 TileTopColor(const ThemeLook& look, int x, int y, int S, float n, std::uint32_t seed)
{
    const float edge = float(std::min(std::min(x, S - 1 - x), std::min(y, S - 1 - y)));
    glm::vec4 c;
    if (look.tileStyle == "sand") {
        // Wind ripples across the tile, wavering with the noise.
        const float ripple = 0.5f + 0.5f * std::sin((float(y) + 6.0f * n) * 0.55f + float(x) * 0.12f);
        c = glm::mix(look.grassDark, look.grass, 0.45f + 0.4f * ripple * (0.6f + 0.4f * n));
        if (Hash(x, y, seed + 9) % 41 == 0) c = look.grassDark * 0.9f;
    } else if (look.tileStyle == "stone") {
        // Four flagstones with dark joints, each its own shade.
        const int half = S / 2;
        const int sx = x / half, sy = y / half;
        const int lx = x % half, ly = y % half;
        const float shade = float(Hash(sx, sy, seed + 13) % 100) / 100.0f;
        c = glm::mix(look.grassDark, look.grass, 0.35f + 0.4f * shade + 0.25f * n);
        if (lx < 2 || ly < 2 || lx >= half - 1 || ly >= half - 1) c = look.grassDark * 0.7f;
        if (Hash(x / 2, y / 2, seed + 17) % 53 == 0) c = look.grassDark * 0.8f;
    } else if (look.tileStyle == "snow") {
        // Soft drifts with a few glints.
        c = glm::mix(look.grassDark, look.grass, 0.55f + 0.45f * n);
        if (Hash(x, y, seed + 21) % 61 == 0) c = glm::vec4(1.0f);
    } else {
        // Grass: mottled green with lighter blades.
        c = glm::mix(look.grassDark, look.grass, 0.35f + 0.65f * n);
        if (Hash(x, y, seed + 3) % 23 == 0) c = glm::mix(c, look.grass * 1.25f, 0.6f);
    }
    // A soft lighter rim so neighbouring tiles read as separate tiles.
    if (edge < 3.0f) c = glm::mix(c, look.grass * 1.15f, (3.0f - edge) / 5.0f);
    c.w = 1.0f;
    return c;
}

void BuildWall(MeshBuilder& b, const ThemeLook& look)
{
    if (look.wallStyle == "fence") {
        for (float x : {-0.44f, 0.0f, 0.44f}) {
            b.Color(look.wall).Box(At({x, 0.2f, 0}), {0.08f, 0.4f, 0.08f});
            b.Color(look.wallAccent).Cylinder(At({x, 0.4f, 0}), 0.05f, 0.0f, 0.06f, 4);
        }
        b.Color(look.wall).Box(At({0, 0.3f, 0}), {1.0f, 0.06f, 0.04f});
        b.Color(look.wall).Box(At({0, 0.15f, 0}), {1.0f, 0.06f, 0.04f});
    } else if (look.wallStyle == "stone") {
        // A dry-stone wall: two courses of rounded stones and a row of flat capstones.
        for (int course = 0; course < 2; ++course)
            for (int i = 0; i < 5; ++i) {
                const float x = -0.4f + 0.2f * float(i) + (course ? 0.1f : 0.0f);
                if (x > 0.45f) continue;
                const float j = float(Hash(i, course, 31) % 100) / 100.0f;
                b.Color(glm::mix(look.wall, look.wallAccent, j * 0.6f));
                b.Ellipsoid(At({x, 0.07f + 0.12f * float(course), 0}), {0.11f, 0.075f + 0.015f * j, 0.1f}, 8, 5);
            }
        b.Color(look.wallAccent).RoundedSlab(At({0, 0.29f, 0}), {0.98f, 0.06f, 0.2f}, 0.02f);
    } else if (look.wallStyle == "ice") {
        // A ridge of ice crystals, tall in the middle of each cluster.
        b.Color(look.wall).RoundedSlab(At({0, 0.06f, 0}), {0.98f, 0.12f, 0.16f}, 0.03f);
        for (int i = 0; i < 9; ++i) {
            const float x = -0.44f + 0.11f * float(i);
            const float j = float(Hash(i, 3, 53) % 100) / 100.0f;
            const float h = 0.22f + 0.2f * j;
            b.Color(i % 2 ? look.wallAccent : look.wall);
            b.Cylinder(At({x, 0.08f, 0}, {0, 0, (j - 0.5f) * 24.0f}), 0.05f, 0.0f, h, 5);
        }
    } else if (look.wallStyle == "reeds") {
        // A stand of reeds with brown seed heads.
        b.Color(look.wall * 0.8f).RoundedSlab(At({0, 0.04f, 0}), {0.98f, 0.08f, 0.16f}, 0.03f);
        for (int i = 0; i < 14; ++i) {
            const float x = -0.46f + 0.07f * float(i);
            const float j = float(Hash(i, 5, 71) % 100) / 100.0f;
            const float z = (j - 0.5f) * 0.1f;
            const float h = 0.34f + 0.16f * j;
            b.Color(i % 2 ? look.wall : look.wall * 0.85f).Cylinder(At({x, 0.0f, z}), 0.032f, 0.016f, h, 6);
            if (i % 3 == 0) b.Color(look.wallAccent).Ellipsoid(At({x, h - 0.02f, z}), {0.04f, 0.08f, 0.04f}, 6, 4);
        }
    } else {
        // A clipped hedge: a rounded block with tufts of leaves on its top and sides.
        b.Color(look.wall).RoundedSlab(At({0, 0.17f, 0}), {0.98f, 0.32f, 0.2f}, 0.04f);
        for (int i = 0; i < 12; ++i) {
            const float x = -0.44f + 0.08f * float(i);
            const float jitter = float(Hash(i, 1, 77) % 100) / 100.0f;
            b.Color(i % 3 ? look.wall * 1.08f : look.wallAccent);
            b.Ellipsoid(At({x, 0.32f + 0.02f * jitter, 0.0f}), {0.06f, 0.05f, 0.1f}, 6, 4);
            b.Color(i % 2 ? look.wallAccent : look.wall * 0.92f);
            b.Ellipsoid(At({x + 0.03f, 0.12f + 0.12f * jitter, 0.09f}), {0.05f, 0.05f, 0.035f}, 6, 4);
            b.Ellipsoid(At({x - 0.02f, 0.22f - 0.1f * jitter, -0.09f}), {0.05f, 0.05f, 0.035f}, 6, 4);
        }
    }
}

float FarSkyline(const std::string& shape, float u, float base, float phase)
{
    if (shape == "peaks") {
        // Sharp mountain ridges: folded sines give points instead of rounded tops.
        const float ridge = std::abs(std::sin(u * 3.0f * PI + phase)) * 0.6f + std::abs(std::sin(u * 7.0f * PI)) * 0.25f;
        return base - 0.22f + 0.2f * ridge;
    }
    if (shape == "dunes") {
        // Long low dunes with a steep lee side.
        const float t = std::fmod(u * 3.0f + phase / (2.0f * PI), 1.0f);
        const float dune = t < 0.7f ? t / 0.7f : (1.0f - t) / 0.3f;
        return base + 0.06f - 0.07f * dune;
    }
    return base + 0.05f * std::sin(u * 2.0f * PI + phase) + 0.03f * std::sin(u * 6.0f * PI);
}

float DetailHeight(const std::string& style, float v, float base)
{
    // Clouds keep below the top band, where the level's name and move counter stand in white.
    if (style == "clouds") return 0.2f + v * (base - 0.25f);
    if (style == "stars") return v * (base - 0.05f);
    if (style == "leaves" || style == "petals" || style == "snow") return 0.05f + v * 0.9f;
    return base + 0.2f + v * (1.0f - base - 0.22f);
}

} // namespace App::Art
