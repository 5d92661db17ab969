#include "app/screens/Icons.h"

#include "engine/Error.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <cmath>
#include <functional>
#include <map>

namespace App::Screens {

namespace {

constexpr int SIZE = 128;
constexpr float PI = 3.14159265f;

// Coverage from a signed distance (negative inside), in pixels, with one pixel of soft edge.
float Cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float Disc(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// Measures from an inner box shrunk by r, then takes r off again, which rounds the corners. For
// "rounded" at (127, 64), qx is 22 and qy is -41, so the result is 22 - 22 = 0, exactly on the
// edge.
float RoundedBox(float x, float y, float cx, float cy, float hw, float hh, float r)
{
    const float qx = std::fabs(x - cx) - hw + r, qy = std::fabs(y - cy) - hh + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Star(float x, float y)
{
    // Five points: the distance to the outline, found from the angle (good enough at this size).
    const float dx = x - SIZE / 2.0f, dy = y - SIZE / 2.0f - 4.0f;
    const float angle = std::atan2(dx, -dy);
    // Folds the angle onto the nearest tip: 0 at a tip, PI / 5 in size at a notch. Through t the
    // outline's radius then falls from 60.16 to 25.6.
    const float sector = std::fmod(std::fabs(angle) + PI / 5.0f, 2.0f * PI / 5.0f) - PI / 5.0f;
    const float outer = SIZE * 0.47f, inner = SIZE * 0.2f;
    const float t = std::fabs(sector) / (PI / 5.0f);
    return std::hypot(dx, dy) - (inner + (outer - inner) * (1.0f - t) * (1.0f - t * 0.15f));
}

float Lock(float x, float y)
{
    const float body = RoundedBox(x, y, 64, 84, 40, 32, 8);
    const float shackle = std::fabs(Disc(x, y, 64, 50, 24)) - 7.0f;
    // The ring counts only above y = 56 and the body starts at 52, so they overlap by 4 pixels and
    // leave no gap.
    const float upper = y < 56 ? shackle : 1e9f;
    const float keyhole = Disc(x, y, 64, 80, 8);
    return std::max(std::min(body, upper), -keyhole);
}

float Creature(float x, float y)
{
    // A beetle seen from above: a round body, a head, two feelers.
    const float body = Disc(x, y, 64, 74, 40);
    const float head = Disc(x, y, 64, 28, 18);
    // Outside rows 2 to 16 the huge term keeps the feeler from winning the final min.
    const float feelerL = std::fabs(x - 46 + (y - 14) * 0.5f) - 3.0f + (y > 16 || y < 2 ? 1e9f : 0.0f);
    const float feelerR = std::fabs(x - 82 - (y - 14) * 0.5f) - 3.0f + (y > 16 || y < 2 ? 1e9f : 0.0f);
    const float split = std::fabs(x - 64) - 1.5f;
    const float shell = y > 44 ? std::max(body, -split) : body;
    return std::min({shell, head, feelerL, feelerR});
}

// A ring segment: the part of a ring of radius r and half-width w between two angles (radians, clockwise from
// up on the screen, which runs down in y).
float Arc(float x, float y, float cx, float cy, float r, float w, float from, float to)
{
    const float angle = std::atan2(x - cx, cy - y);
    const float a = angle < 0.0f ? angle + 2.0f * PI : angle;
    const float ring = std::fabs(std::hypot(x - cx, y - cy) - r) - w;
    if (a >= from && a <= to) return ring;
    // Beyond the ends: the distance to the nearer end cap.
    auto cap = [&](float t) { return std::hypot(x - (cx + r * std::sin(t)), y - (cy - r * std::cos(t))) - w; };
    return std::min(cap(from), cap(to));
}

// A filled triangle from its three corners (any winding).
float Triangle(float x, float y, glm::vec2 a, glm::vec2 b, glm::vec2 c)
{
    auto edge = [&](glm::vec2 p, glm::vec2 q) {
        const glm::vec2 d = q - p, v = glm::vec2(x, y) - p;
        const float t = std::clamp(glm::dot(v, d) / glm::dot(d, d), 0.0f, 1.0f);
        return glm::length(v - d * t);
    };
    const float cross1 = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    const float cross2 = (c.x - b.x) * (y - b.y) - (c.y - b.y) * (x - b.x);
    const float cross3 = (a.x - c.x) * (y - c.y) - (a.y - c.y) * (x - c.x);
    const bool inside = (cross1 >= 0 && cross2 >= 0 && cross3 >= 0) || (cross1 <= 0 && cross2 <= 0 && cross3 <= 0);
    const float d = std::min({edge(a, b), edge(b, c), edge(c, a)});
    return inside ? -d : d;
}

// Restart: a ring nearly closed, an arrow head at its end.
float Restart(float x, float y)
{
    const float ring = Arc(x, y, 64, 66, 38, 8, 0.9f, 2.0f * PI - 0.2f);
    const glm::vec2 tip(64 + 38 * std::sin(0.7f), 66 - 38 * std::cos(0.7f));
    const float head = Triangle(x, y, tip + glm::vec2(-4, -26), tip + glm::vec2(22, 8), tip + glm::vec2(-18, 14));
    return std::min(ring, head);
}

// Undo: a hook bending back to the left, an arrow head at its left end.
float Undo(float x, float y)
{
    const float bend = Arc(x, y, 70, 74, 28, 8, 0.0f, PI);
    const float top = RoundedBox(x, y, 58, 46, 14, 8, 4);
    const float bottom = RoundedBox(x, y, 60, 102, 12, 8, 4);
    const float shaft = x < 72 ? std::min(top, bottom) : 1e9f;
    const float head = Triangle(x, y, {18, 46}, {48, 20}, {48, 72});
    return std::min({bend, shaft, head});
}

// Hint: a light bulb.
float Bulb(float x, float y)
{
    const float glass = Disc(x, y, 64, 52, 34);
    const float neck = RoundedBox(x, y, 64, 86, 18, 12, 4);
    const float base = std::min(RoundedBox(x, y, 64, 104, 16, 4, 3), RoundedBox(x, y, 64, 114, 12, 4, 3));
    return std::min({glass, neck, base});
}

// Main menu: three bars.
float Bars(float x, float y)
{
    return std::min({RoundedBox(x, y, 64, 34, 44, 9, 6), RoundedBox(x, y, 64, 64, 44, 9, 6), RoundedBox(x, y, 64, 94, 44, 9, 6)});
}

// Settings: a cog with eight teeth and a hole.
float Cog(float x, float y)
{
    const float dx = x - 64, dy = y - 64;
    const float angle = std::atan2(dy, dx);
    const float tooth = std::cos(angle * 8.0f) > 0.2f ? 48.0f : 38.0f;
    const float wheel = std::hypot(dx, dy) - tooth;
    return std::max(wheel, -Disc(x, y, 64, 64, 16));
}

// Back: an arrow pointing left.
float Back(float x, float y)
{
    const float shaft = RoundedBox(x, y, 76, 64, 34, 9, 5);
    const float head = Triangle(x, y, {14, 64}, {56, 22}, {56, 106});
    return std::min(shaft, head);
}

std::shared_ptr<Engine::Texture> Paint(const std::string& name, const std::function<float(float, float)>& distance)
{
    auto texture = std::make_shared<Engine::Texture>();
    texture->name = "ui-" + name;
    texture->width = texture->height = SIZE;
    // Colour stays white even where alpha is 0, since the loop writes only the fourth byte of each
    // pixel.
    texture->rgba.assign(std::size_t(SIZE * SIZE * 4), 255);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
            texture->rgba[std::size_t((y * SIZE + x) * 4 + 3)] =
                std::uint8_t(Cover(distance(float(x) + 0.5f, float(y) + 0.5f)) * 255.0f + 0.5f);
    return texture;
}

} // namespace

std::shared_ptr<Engine::Texture> Icon(const std::string& name)
{
    static std::map<std::string, std::shared_ptr<Engine::Texture>> made;
    if (auto found = made.find(name); found != made.end()) return found->second;
    std::function<float(float, float)> shape;
    if (name == "disc") shape = [](float x, float y) { return Disc(x, y, 64, 64, 62); };
    else if (name == "ring") shape = [](float x, float y) { return std::fabs(Disc(x, y, 64, 64, 57)) - 5.0f; };
    else if (name == "star") shape = Star;
    else if (name == "lock") shape = Lock;
    else if (name == "rounded") shape = [](float x, float y) { return RoundedBox(x, y, 64, 64, 63, 63, 22); };
    else if (name == "creature") shape = Creature;
    else if (name == "restart") shape = Restart;
    else if (name == "undo") shape = Undo;
    else if (name == "hint") shape = Bulb;
    else if (name == "menu") shape = Bars;
    else if (name == "settings") shape = Cog;
    else if (name == "back") shape = Back;
    else Engine::Fail("No such interface icon: ", name);
    return made[name] = Paint(name, shape);
}

} // namespace App::Screens
