/*
 * Paints small white interface icons in memory. Each shape is a function that gives a signed
 * distance in pixels on a 128 by 128 grid; Paint samples it at every pixel and Cover turns the
 * result into alpha. Icon picks the shape by name and keeps the finished texture for later
 * requests.
 */
#include "app/screens/Icons.h"

#include "engine/Error.h"
#include "engine/render/Mesh.h"

#include <algorithm>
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
    else Engine::Fail("No such interface icon: ", name);
    // The right side is evaluated first, so a throw while painting leaves no null entry in the
    // map. Callers share one texture, so a change made through one pointer shows for all of them.
    return made[name] = Paint(name, shape);
}

} // namespace App::Screens
