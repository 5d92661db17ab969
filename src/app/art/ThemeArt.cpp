#include "app/art/ThemeArt.h"

#include "app/art/ArtData.h"
#include "app/art/Materials.h"
#include "engine/Background.h"
#include "app/art/MeshBuilder.h"
#include "app/art/Pixmap.h"
#include "app/art/ThemeSurfaces.h"
#include "engine/ConfigReader.h"
#include "engine/Error.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/particles/EmitterSettings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/slots/Slot.h"
#include "game/slots/Wall.h"
#include "game/themes/ThemeSelector.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <map>

namespace App::Art {

namespace {
constexpr float PI = 3.14159265358979f;

// The tile: its top face sits at the cell's height, its centre half a thickness below, so that turning it over
// about its own centre keeps it in place.
constexpr float TILE_SIZE = 0.96f;
constexpr float TILE_THICKNESS = 0.24f;

// Reads a required string. A missing member and one of another type give the same error, prefixed
// with the source so that the faulty place can be found.
std::string Text(const Engine::Json& json, const char* member, const std::string& source)
{
    auto it = json.find(member);
    if (it == json.end() || !it->is_string()) throw Engine::DataError(source + ": \"" + member + "\" must be a string");
    return it->get<std::string>();
}
} // namespace

// The tile style and the background shape are optional: when absent, the defaults of the struct,
// "grass" and "hills", stay. Style names are checked here, at load time, because the painting that
// uses them runs much later.
ThemeLook ThemeLook::FromJson(const Engine::Json& json, const std::string& source)
{
    if (!json.is_object()) throw Engine::DataError(source + ": a theme must be an object");
    ThemeLook look;
    look.name = Text(json, "name", source);
    // The name is read first so that the errors after it can say which theme they concern.
    const std::string where = source + " \"" + look.name + "\"";
    look.grass = ReadColor(json, "grass", where);
    look.grassDark = ReadColor(json, "grassDark", where);
    look.soil = ReadColor(json, "soil", where);
    look.goal = ReadColor(json, "goal", where);
    look.goalAccent = ReadColor(json, "goalAccent", where);
    const Engine::Json& wall = ReadObject(json, "wall", where);
    look.wallStyle = Text(wall, "style", where + " wall");
    if (!IsWallStyle(look.wallStyle))
        throw Engine::DataError(where + ": wall style must be \"fence\", \"hedge\", \"stone\", \"ice\" or \"reeds\"");
    if (json.contains("tile")) {
        look.tileStyle = Text(json, "tile", where);
        if (!IsTileStyle(look.tileStyle))
            throw Engine::DataError(where + ": tile must be \"grass\", \"sand\", \"stone\" or \"snow\"");
    }
    look.wall = ReadColor(wall, "color", where + " wall");
    look.wallAccent = ReadColor(wall, "accent", where + " wall");
    look.levelButtonColor = ReadColor(json, "levelButtonColor", where);
    const Engine::Json& background = ReadObject(json, "background", where);
    look.skyTop = ReadColor(background, "skyTop", where + " background");
    look.skyBottom = ReadColor(background, "skyBottom", where + " background");
    look.hills = ReadColor(background, "hills", where + " background");
    look.detail = ReadColor(background, "detail", where + " background");
    look.detailStyle = Text(background, "details", where + " background");
    if (!IsDetailStyle(look.detailStyle))
        throw Engine::DataError(where + ": background details must be \"flowers\", \"leaves\", \"stars\", \"petals\", "
                                        "\"snow\" or \"clouds\"");
    if (background.contains("shape")) {
        look.backgroundShape = Text(background, "shape", where + " background");
        if (!IsBackgroundShape(look.backgroundShape))
            throw Engine::DataError(where + ": background shape must be \"hills\", \"dunes\" or \"peaks\"");
    }
    look.environmentParticles = ReadObject(json, "environmentParticles", where);
    return look;
}

namespace {
constexpr int TILE_TEXTURE_SIDE = 64;
// A sky fills the window, so it is painted at twice the size its shapes were drawn for: at 1920x1080 a texel
// is a few pixels and the filtered edges stay smooth.
constexpr int PICTURE_SCALE = 2;
constexpr int PICTURE_WIDTH = 128 * PICTURE_SCALE, PICTURE_HEIGHT = 192 * PICTURE_SCALE;
// Counts the calling thread too, so at most three helpers are started.
constexpr int PAINTING_THREADS = 4;

// A texture of the given size whose pixels `make` paints when it is first drawn: a theme's art costs nothing
// until a level of the theme shows, and once the renderer holds its copy the pixels go, so a theme left behind
// keeps nothing here (they are painted again if it comes back after the renderer has let its copy go).
std::shared_ptr<Engine::Texture> PaintedWhenShown(const std::string& name, int width, int height,
                                                  std::function<std::shared_ptr<Engine::Texture>()> make)
{
    auto texture = std::make_shared<Engine::Texture>();
    texture->name = name;
    texture->width = width;
    texture->height = height;
    texture->releaseAfterUpload = true;
    texture->PaintLater([make = std::move(make)](Engine::Texture& self) { self.rgba = std::move(make()->rgba); });
    return texture;
}
} // namespace

std::shared_ptr<Engine::Texture> MakeTileTexture(const ThemeLook& look)
{
    const int S = TILE_TEXTURE_SIDE;
    Pixmap p(3 * S, S);
    const std::uint32_t seed = std::uint32_t(std::hash<std::string>{}(look.name));
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const float n = Noise(float(x) * 0.25f, float(y) * 0.25f, seed) * 0.6f +
                            Noise(float(x) * 0.9f, float(y) * 0.9f, seed + 7) * 0.4f;
            p.Set(x, y, TileTopColor(look, x, y, S, n, seed));

            // Goal face: a golden disc with a white flower inside a ring, on the soil-coloured underside.
            const float dx = (float(x) + 0.5f) / float(S) * 2.0f - 1.0f, dy = (float(y) + 0.5f) / float(S) * 2.0f - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a = std::atan2(dy, dx);
            glm::vec4 goal = glm::mix(look.grassDark, look.grass, 0.5f + 0.3f * n);
            if (r < 0.86f) goal = look.goal;
            if (r > 0.72f && r < 0.86f) goal = look.goalAccent;
            const float petal = 0.42f + 0.2f * std::cos(5.0f * a);
            if (r < petal) goal = look.goalAccent;
            if (r < 0.16f) goal = look.goal * 0.85f;
            p.Set(S + x, y, goal);

            // Side: soil with pebbles; the grass lip at the bottom rows (the face's top edge).
            glm::vec4 soil = look.soil * (0.85f + 0.3f * Noise(float(x) * 0.5f, float(y) * 0.5f, seed + 11));
            if (Hash(x / 3, y / 3, seed + 5) % 17 == 0) soil = look.soil * 1.3f;
            if (y > S - 16 + int(3.0f * Noise(float(x) * 0.7f, 0, seed))) soil = glm::mix(look.grassDark, look.grass, n);
            p.Set(2 * S + x, y, soil);
        }
    return std::move(p).ToTexture(look.name + " tiles");
}

std::shared_ptr<Engine::Texture> MakeBackgroundAtlas(const ThemeLook& look, int uCount, int vCount)
{
    const int W = PICTURE_WIDTH, H = PICTURE_HEIGHT;
    Pixmap p(W * uCount, H * vCount);
    const std::uint32_t seed = std::uint32_t(std::hash<std::string>{}(look.name + " sky"));
    // Each picture keeps to its own rectangle, so the pictures are painted side by side on a few threads: the
    // atlas is painted when a level of its theme first shows, and that frame waits for it.
    auto paint = [&](int picture) {
        const int ox = (picture % uCount) * W, oy = (picture / uCount) * H;
        const std::uint32_t s = seed + std::uint32_t(picture) * 101u;
        const float hillBase = 0.55f + 0.12f * float(Hash(picture, 1, seed) % 100) / 100.0f;
        const float phase = float(Hash(picture, 2, seed) % 628) / 100.0f;
        for (int x = 0; x < W; ++x) {
            const float u = (float(x) + 0.5f) / float(W), du = 0.5f / float(W);
            // Two layers of skyline, the near one darker; seamless left to right.
            auto skylines = [&](float at) {
                const float farAt = FarSkyline(look.backgroundShape, at, hillBase, phase);
                return glm::vec2(farAt, farAt + 0.14f + 0.05f * std::sin(at * 4.0f * PI - phase));
            };
            const glm::vec2 line = skylines(u);
            const float far = line.x, near = line.y;
            // Edges blended over a pixel across the edge, not down the column: on a steep slope a column's
            // blend alone leaves stair steps that magnification shows.
            const glm::vec2 slope = (skylines(u + du) - skylines(u - du)) * (float(H) / (2.0f * du * float(W)));
            const glm::vec2 across = glm::vec2(float(H)) / glm::sqrt(glm::vec2(1.0f) + slope * slope);
            const glm::vec4 farColor = glm::mix(look.hills * 1.1f, look.skyBottom, 0.35f);
            for (int y = 0; y < H; ++y) {
                const float v = (float(y) + 0.5f) / float(H);
                glm::vec4 c = glm::mix(look.skyTop, look.skyBottom, v);
                c = glm::mix(c, farColor, std::clamp((v - far) * across.x + 0.5f, 0.0f, 1.0f));
                const glm::vec4 nearColor = look.hills * (1.05f - 0.25f * std::clamp((v - near) * 2.0f, 0.0f, 1.0f));
                c = glm::mix(c, nearColor, std::clamp((v - near) * across.y + 0.5f, 0.0f, 1.0f));
                p.Set(ox + x, oy + y, c);
            }
        }
        // Details: flowers, falling leaves or petals, snowflakes, stars and fireflies at night, or clouds.
        for (int i = 0; i < 40; ++i) {
            const int x = int(Hash(picture, i * 3, s) % std::uint32_t(W));
            const float v = float(Hash(picture, i * 3 + 1, s) % 1000) / 1000.0f;
            glm::vec4 color = look.detail;
            const float radius = (0.4f + 0.5f * float(Hash(picture, i * 3 + 2, s) % 3)) * float(PICTURE_SCALE);
            const float vv = DetailHeight(look.detailStyle, v, hillBase);
            if ((look.detailStyle == "leaves" || look.detailStyle == "petals") && i % 2)
                color = glm::mix(look.detail, look.hills, 0.4f);
            if (look.detailStyle == "clouds") {
                // A cloud is a cluster of soft puffs, and fewer of them fill the sky. They are thin, a veil of
                // the detail colour over the sky, so that the white level name and counter read over them.
                if (i % 4) continue;
                color = glm::vec4(glm::vec3(glm::mix(look.detail, look.skyTop, 0.2f)), 0.5f);
                constexpr int S = PICTURE_SCALE;
                for (int puff = 0; puff < 4; ++puff)
                    p.SoftDisc(ox + x + (puff * 5 - 8) * S, oy + int(vv * float(H)) + (puff % 2) * 2 * S,
                               (4.5f + float(puff % 2) * 1.5f) * float(S), color, ox, oy, W, H, float(S));
                continue;
            }
            // Small details glow out rather than end on a hard rim, which magnification would show as blocks.
            p.SoftDisc(ox + x, oy + int(vv * float(H)), radius, color, ox, oy, W, H, radius);
        }
    };
    const int pictures = uCount * vCount;
    // A build without threads paints every picture itself.
    const int threads = Engine::THREADS_AVAILABLE ? std::min(pictures, PAINTING_THREADS) : 1;
    std::vector<std::future<void>> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.push_back(Engine::RunInBackground([&, t] {
            for (int picture = t; picture < pictures; picture += threads) paint(picture);
        }));
    for (int picture = 0; picture < pictures; picture += threads) paint(picture);
    for (auto& helper : helpers) helper.get();
    return std::move(p).ToTexture(look.name + " background");
}

// Mesh and material are made once here and captured, so the slots made from one template share
// them, and the tile picture is painted once for the theme.
Engine::Template MakeSlotTemplate(const ThemeLook& look)
{
    auto material = std::make_shared<Engine::Material>();
    material->name = look.name + " tile";
    material->texture = PaintedWhenShown(look.name + " tiles", 3 * TILE_TEXTURE_SIDE, TILE_TEXTURE_SIDE,
                                         [look] { return MakeTileTexture(look); });
    auto mesh = std::make_shared<Engine::Mesh>();
    {
        MeshBuilder b(look.name + " tile");
        const float third = 1.0f / 3.0f;
        // The four sides share the last third of the atlas; the rectangles below give the top the
        // first third and the goal face the middle one.
        const glm::vec4 side(2 * third, 0, 1, 1);
        // +x, -x, +y (grass), -y (goal face), +z, -z.
        const glm::vec4 rects[6] = {side, side, {0, 0, third, 1}, {third, 0, 2 * third, 1}, side, side};
        b.Box(glm::mat4(1.0f), {TILE_SIZE, TILE_THICKNESS, TILE_SIZE}, rects);
        mesh = b.Build();
    }
    return {"Slot", [material, mesh](Engine::SceneObject& root) {
                root.AddComponent<Game::Slots::Slot>();
                Engine::SceneObject* platform = root.CreateChild("Platform");
                // Lowering the centre by half the thickness, 0.12, puts the top face level with
                // the slot's own origin.
                platform->GetTransform().SetLocalPosition({0, -TILE_THICKNESS * 0.5f, 0});
                auto* renderer = platform->AddComponent<Engine::MeshRenderer>();
                renderer->mesh = mesh;
                renderer->material = material;
                renderer->staticGeometry = true;
            }};
}

// The look reaches a wall only through its mesh: the material is the common lit one, so what sets
// one theme's walls apart must be in the geometry and vertex colours.
Engine::Template MakeWallTemplate(const ThemeLook& look)
{
    auto mesh = std::make_shared<Engine::Mesh>();
    MeshBuilder b(look.name + " wall");
    BuildWall(b, look);
    // A wall's parts overlap (tufts sunk into the hedge, stones into each other): what lies inside goes.
    b.RemoveHiddenFaces();
    mesh = b.Build();
    return {"Wall", [mesh](Engine::SceneObject& root) {
                auto* wall = root.AddComponent<Game::Slots::Wall>();
                Engine::SceneObject* main = root.CreateChild("MainWall");
                auto* renderer = main->AddComponent<Engine::MeshRenderer>();
                renderer->mesh = mesh;
                renderer->material = LitMaterial();
                renderer->staticGeometry = true;
                wall->mainWallObject = main;
            }};
}

Engine::Template MakeEnvironmentParticles(const ThemeLook& look)
{
    // Copied because the closure below outlives the look it came from.
    const Engine::Json settings = look.environmentParticles;
    const std::string source = "config/themes.json \"" + look.name + "\" environmentParticles";
    // Checked now, so that a mistake shows when the themes load rather than when a level starts.
    {
        // The probe exists only to run the settings through the same call the template makes
        // later, and is then discarded.
        Engine::ParticleSystem probe;
        Engine::ApplyParticleSettings(probe, settings, source);
    }
    return {"Environment", [settings, source](Engine::SceneObject& root) {
                auto* system = root.AddComponent<Engine::ParticleSystem>();
                Engine::ApplyParticleSettings(*system, settings, source);
            }};
}

std::shared_ptr<Game::Assets::Theme> MakeTheme(const ThemeLook& look, int uCount, int vCount)
{
    auto theme = std::make_shared<Game::Assets::Theme>();
    theme->name = look.name;
    theme->slotTemplate = MakeSlotTemplate(look);
    theme->wallTemplate = MakeWallTemplate(look);
    theme->environmentParticles = MakeEnvironmentParticles(look);
    theme->levelButtonColor = look.levelButtonColor;
    theme->backgroundMaterial = std::make_shared<Engine::Material>();
    theme->backgroundMaterial->name = look.name + " background";
    theme->backgroundMaterial->texture =
        PaintedWhenShown(look.name + " background", PICTURE_WIDTH * uCount, PICTURE_HEIGHT * vCount,
                         [look, uCount, vCount] { return MakeBackgroundAtlas(look, uCount, vCount); });
    // The sky always fills the window, larger than its texels: it needs no smaller levels.
    theme->backgroundMaterial->texture->mipmaps = false;
    theme->backgroundMaterial->lit = false;
    theme->backgroundMaterial->depthWrite = false;
    return theme;
}

// One background stands for all themes, since MakeTheme gives their background materials the same
// settings apart from name and texture. The guard allows a library without a default theme.
std::vector<Engine::Material> LevelDrawingStates(const ThemeLibrary& library)
{
    std::vector<Engine::Material> states;
    if (library.defaultTheme && library.defaultTheme->backgroundMaterial)
        states.push_back(*library.defaultTheme->backgroundMaterial);
    Engine::Material tile;
    tile.name = "tile";
    // This texture has the tile atlas's size but no pixels, so preparing the state does not set
    // off any painting.
    tile.texture = std::make_shared<Engine::Texture>();
    tile.texture->width = 3 * TILE_TEXTURE_SIDE;
    tile.texture->height = TILE_TEXTURE_SIDE;
    states.push_back(tile);
    states.push_back(*LitMaterial());
    return states;
}

ThemeLibrary ThemeLibrary::Load()
{
    const std::string text = Engine::Resources::LoadTextOrFail(RESOURCE);
    Engine::Json json;
    try {
        json = Engine::Json::parse(text);
    } catch (const Engine::Json::exception& e) {
        // Rethrown as a DataError so that a syntax error also names the file, as the other loading
        // errors do.
        throw Engine::DataError(std::string(RESOURCE) + ": " + e.what());
    }
    return FromJson(json, RESOURCE);
}

ThemeLibrary ThemeLibrary::FromJson(const Engine::Json& json, const std::string& source)
{
    if (!json.is_object()) throw Engine::DataError(source + ": must be a JSON object");
    ThemeLibrary library;
    const Engine::Json& atlas = ReadObject(json, "backgroundAtlas", source);
    // The atlas is painted in memory, one picture per cell: a few dozen cells at most.
    const Engine::ConfigReader atlasReader(atlas, source, "backgroundAtlas");
    // The counts are read before the themes because each theme's background size is fixed when it
    // is made.
    library.uCount = atlasReader.Int("uCount", 1, MAX_ATLAS_SIDE);
    library.vCount = atlasReader.Int("vCount", 1, MAX_ATLAS_SIDE);
    auto themes = json.find("themes");
    if (themes == json.end() || !themes->is_array() || themes->empty())
        throw Engine::DataError(source + ": \"themes\" must be a non-empty array");
    std::map<std::string, std::shared_ptr<Game::Assets::Theme>> byName;
    for (const auto& entry : *themes) {
        ThemeLook look = ThemeLook::FromJson(entry, source);
        // Names are the keys for the default and the packs, so a repeated one would leave it
        // unclear which theme is meant.
        if (byName.count(look.name)) throw Engine::DataError(source + ": theme \"" + look.name + "\" appears twice");
        auto theme = MakeTheme(look, library.uCount, library.vCount);
        byName[look.name] = theme;
        library.themes.push_back(theme);
    }
    // Returns the theme already made, so a theme used by several ranges is one shared object; an
    // unknown name stops the load.
    auto find = [&](const std::string& name) {
        auto it = byName.find(name);
        if (it == byName.end()) throw Engine::DataError(source + ": no theme named \"" + name + "\"");
        return it->second;
    };
    library.defaultTheme = find(Text(json, "default", source));
    // The pack table is optional: without it the list stays empty and only the default theme is
    // set.
    if (auto packs = json.find("packs"); packs != json.end()) {
        if (!packs->is_array()) throw Engine::DataError(source + ": \"packs\" must be an array");
        for (const auto& pack : *packs) {
            Game::Themes::PackThemeConfiguration configuration;
            configuration.packNo = int(ReadFloat(pack, "packNo", source + " packs"));
            auto ranges = pack.find("ranges");
            if (ranges == pack.end() || !ranges->is_array())
                throw Engine::DataError(source + ": a pack needs an array of \"ranges\"");
            // Ranges keep the order of the file; nothing here sorts them by level or looks for
            // repeated levels.
            for (const auto& range : *ranges)
                configuration.ranges.push_back(
                    {int(ReadFloat(range, "levelNo", source + " ranges")), find(Text(range, "theme", source + " ranges"))});
            library.packs.push_back(std::move(configuration));
        }
    }
    return library;
}

void ThemeLibrary::Configure(Game::Themes::ThemeSelector& selector) const
{
    selector.defaultTheme = defaultTheme;
    selector.packThemeConfigurations = packs;
    selector.themes.assign(themes.begin(), themes.end());
}

} // namespace App::Art
