/*
 * Renders one creature into a window, recovers its transparency and writes it as a square PNG.
 * RunPortrait checks the options, builds a small scene and draws the same pose over black and over
 * white. MatteFromBlackAndWhite turns the two pictures into one with alpha, FrameOf finds the
 * square around the creature, and Resample averages that square down to the size asked for. Wrong
 * options return 2, a failure to open the window or write the file returns 1, and success returns
 * 0.
 */
#include "app/desktop/Portrait.h"

#include "app/art/Creatures.h"
#include "app/art/GameArt.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/sdl/DesktopApp.h"
#include "engine/sdl/Screenshot.h"
#include "game/assets/SharedAssets.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace App::Desktop {

namespace {

// A fixed step instead of the clock: the 30 updates below make half a second of game time on any
// machine.
constexpr float FRAME = 1.0f / 60.0f;
// Rendered this many times larger than asked, then averaged down: smooth edges at any icon size.
constexpr int OVERSAMPLE = 4;
// The creature's share of the picture's side; the rest is margin.
constexpr float FILL = 0.9f;

// The square around everything that is not background, grown so the creature fills FILL of it.
struct Square {
    // In source pixels. The corner may be negative and the square may reach past the picture,
    // since the margin is added without regard to its edges.
    int x = 0, y = 0, side = 0;
};

// Alpha of 8 or less counts as background, so faint traces do not widen the frame. If nothing is
// found, right stays -1 and the square starts at the top left corner with the picture's shorter
// side.
Square FrameOf(const std::vector<std::uint8_t>& rgba, int width, int height)
{
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (rgba[(std::size_t(y) * width + x) * 4 + 3] > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {0, 0, std::min(width, height)};
    // A creature in columns 100 to 269, less tall than wide, is 170 across: 170 / 0.9 rounds up to
    // a side of 189. The corner's x is then 185 - 94 = 91, leaving 9 columns free on the left and
    // 10 on the right.
    const int side = int(std::ceil(float(std::max(right - left + 1, bottom - top + 1)) / FILL));
    return {(left + right + 1) / 2 - side / 2, (top + bottom + 1) / 2 - side / 2, side};
}

// Area-averaged resampling of the square into size x size pixels, in premultiplied colour so that the
// transparent surroundings do not darken the edges. Pixels outside the source count as transparent.
Engine::Sdl::Pixels Resample(const std::vector<std::uint8_t>& rgba, int width, int height, const Square& from, int size)
{
    Engine::Sdl::Pixels out;
    out.width = out.height = size;
    out.rgba.assign(std::size_t(size) * size * 4, 0);
    // Source pixels per output pixel, seldom whole: a side of 1000 made into 256 gives 3.906, so
    // the first block covers columns 0 to 2 and the next 3 to 6.
    const float step = float(from.side) / float(size);
    for (int oy = 0; oy < size; ++oy)
        for (int ox = 0; ox < size; ++ox) {
            double sum[4] = {0, 0, 0, 0};
            int n = 0;
            const int x0 = from.x + int(ox * step), x1 = from.x + int((ox + 1) * step);
            const int y0 = from.y + int(oy * step), y1 = from.y + int((oy + 1) * step);
            // At least one row and one column are read even when the square is smaller than the
            // output, so n cannot be 0 in the division below.
            for (int y = y0; y < std::max(y1, y0 + 1); ++y)
                for (int x = x0; x < std::max(x1, x0 + 1); ++x, ++n) {
                    // The loop's ++n still runs after this continue, which is how a pixel outside
                    // lowers the average as a transparent one.
                    if (x < 0 || y < 0 || x >= width || y >= height) continue;
                    const std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
                    const double a = p[3] / 255.0;
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * a;
                    sum[3] += p[3];
                }
            std::uint8_t* q = &out.rgba[(std::size_t(oy) * size + ox) * 4];
            const double alpha = sum[3] / n;
            q[3] = std::uint8_t(std::lround(alpha));
            // Dividing by the averaged alpha makes the colour straight again. One opaque pixel of
            // 200 beside a transparent one averages to 100 at half alpha, which gives 200, not a
            // darkened 100.
            for (int c = 0; c < 3; ++c)
                q[c] = alpha > 0.0 ? std::uint8_t(std::clamp(std::lround(sum[c] / n / (alpha / 255.0)), 0L, 255L)) : 0;
        }
    return out;
}

} // namespace

std::vector<std::uint8_t> MatteFromBlackAndWhite(const std::vector<std::uint8_t>& overBlack,
                                                 const std::vector<std::uint8_t>& overWhite)
{
    std::vector<std::uint8_t> out(overBlack.size(), 0);
    // Stops at the end of the shorter picture; whatever is left of the result stays transparent.
    for (std::size_t i = 0; i + 3 < overBlack.size() && i + 3 < overWhite.size(); i += 4) {
        // Over black a pixel is colour x alpha; over white, colour x alpha + (1 - alpha).
        int difference = 0;
        // A channel of 200 at alpha 102 reads 80 over black and 233 over white. The difference of
        // 153 gives alpha 255 - 153 = 102, and 80 * 255 / 102 restores 200. If the channels
        // disagree, the largest difference counts.
        for (int c = 0; c < 3; ++c) difference = std::max(difference, int(overWhite[i + c]) - int(overBlack[i + c]));
        const int alpha = std::clamp(255 - difference, 0, 255);
        out[i + 3] = std::uint8_t(alpha);
        for (int c = 0; c < 3; ++c)
            out[i + c] = alpha > 0 ? std::uint8_t(std::min(255, overBlack[i + c] * 255 / alpha)) : 0;
    }
    return out;
}

int RunPortrait(const Options& o)
{
    Game::Characters::CharacterType type{};
    bool known = false;
    std::string wanted = o.portrait;
    // The name is matched in upper case, so any spelling of it will do. The unsigned char matters:
    // toupper is undefined for negative values.
    std::transform(wanted.begin(), wanted.end(), wanted.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    for (int i = 0; i < Game::Characters::CHARACTER_TYPE_COUNT; ++i)
        if (wanted == Art::CreatureKey(Game::Characters::CharacterType(i))) {
            type = Game::Characters::CharacterType(i);
            known = true;
        }
    if (!known) {
        std::fprintf(stderr, "meadowstep: --portrait %s: no such creature kind\n", o.portrait.c_str());
        return 2;
    }
    if (o.screenshot.empty()) {
        std::fputs("meadowstep: --portrait needs --screenshot FILE\n", stderr);
        return 2;
    }
    // The shorter of width and height when both are given, so 512 by 300 makes 300; without a
    // width it is 256.
    const int size = o.width > 0 ? std::min(o.width, o.height > 0 ? o.height : o.width) : 256;
    Engine::Sdl::DesktopOptions desktop;
    desktop.needsText = false; // a picture of a creature, with no text on it
    // 256 is drawn at 1024. Above 512 the cap of 2048 takes over and fewer source pixels go into
    // each output pixel.
    desktop.window.width = desktop.window.height = std::min(size * OVERSAMPLE, 2048);
    desktop.window.allowOffscreen = true;
    desktop.window.vsync = false;
    desktop.window.resizable = false;
    desktop.audio = false;
    Engine::Sdl::DesktopApp app;
    std::string error;
    if (!app.Open(desktop, &error)) {
        std::fprintf(stderr, "meadowstep: cannot open a window to draw in: %s\n", error.c_str());
        return 1;
    }
    Engine::Scene scene;
    Game::Assets::SharedAssets assets;
    Art::ConfigureSharedAssets(assets);
    scene.Instantiate(assets.GetCharacterTemplate(type));
    Engine::SceneObject* eye = scene.CreateObject("Portrait Camera");
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->fieldOfView = 30.0f;
    camera->MakeMain();
    // From the front and a little to the side and above: the creature faces north (+z).
    eye->GetTransform().SetEulerAngles({32.0f, 205.0f, 0.0f});
    // The rotation has to be set first, because Forward() follows from it. Backing off along it
    // keeps the point 0.25 above the origin in the centre of the view.
    eye->GetTransform().SetPosition(glm::vec3(0.0f, 0.25f, 0.0f) - eye->GetTransform().Forward() * 3.2f);
    eye->AddComponent<Engine::Light>()->direction = glm::vec3(0.5f, -1.0f, 0.8f);
    // Let the idle pose settle.
    for (int i = 0; i < 30; ++i) scene.Update(FRAME);

    // The size in real pixels, which may differ from the window size asked for; the buffers are
    // read and indexed by it.
    const int w = app.GetWindow().DrawableWidth(), h = app.GetWindow().DrawableHeight();
    std::vector<std::uint8_t> over[2];
    // The scene is not updated between the passes, so the clear colour is the one thing changed. A
    // creature that moved would show up as transparency.
    for (int pass = 0; pass < 2; ++pass) {
        camera->clearColor = pass == 0 ? glm::vec4(0, 0, 0, 1) : glm::vec4(1, 1, 1, 1);
        app.Render(scene);
        // Read before Present, after which the back buffer's content is no longer defined.
        over[pass] = Engine::Sdl::ReadFrameBuffer(w, h).rgba;
        app.Present();
    }
    const std::vector<std::uint8_t> matte = MatteFromBlackAndWhite(over[0], over[1]);
    const Engine::Sdl::Pixels picture = Resample(matte, w, h, FrameOf(matte, w, h), size);
    if (!Engine::Sdl::WritePng(o.screenshot, picture, &error)) {
        std::fprintf(stderr, "meadowstep: cannot write %s: %s\n", o.screenshot.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

} // namespace App::Desktop
