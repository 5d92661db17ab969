// The desktop back end on a real display (a virtual one on build machines); skipped where no display opens.
#include "engine/RuntimeSettings.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/input/Device.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sdl/DesktopApp.h"
#include "engine/sdl/GlFunctions.h"
#include "engine/sdl/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

#include "WindowPicture.h"

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>

using namespace Engine;
using namespace Engine::Sdl;

namespace {

// Builds a cube with edges of length 1 around the origin. Each face has four vertices of its own,
// 24 in all, because a shared corner could not carry three different normals.
std::shared_ptr<Mesh> Cube(const glm::vec4& color)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "cube";
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // Two axes across the face, chosen so that the corners run counter-clockwise seen from outside.
        glm::vec3 a = std::fabs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        // With b = n x a, a x b points along n again. For n = (0, 0, 1) and a = (0, 1, 0), b is
        // (-1, 0, 0). Swapping the operands would turn the faces inside out.
        glm::vec3 b = glm::cross(n, a);
        // Taken before the corners are added, so the face's indices start at its own first vertex:
        // 0, 4, 8 and so on.
        auto base = std::uint32_t(mesh->vertices.size());
        const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const glm::vec2& c : corners) {
            Vertex v;
            // The normal moves the face half a unit out, and a and b reach half a unit to each
            // side of its middle.
            v.position = 0.5f * (n + a * c.x + b * c.y);
            v.normal = n;
            v.color = color;
            // Maps corner values from -1..1 to texture coordinates 0..1.
            v.uv = (c + 1.0f) * 0.5f;
            mesh->vertices.push_back(v);
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->indices.push_back(base + i);
    }
    return mesh;
}

// Returns a new material on each call, so a test can change one object's material without touching
// the others.
std::shared_ptr<Material> Plain(BlendMode blend = BlendMode::OPAQUE)
{
    auto m = std::make_shared<Material>();
    m->blend = blend;
    return m;
}

// Pixels lie row by row from the top, four bytes each. In a picture 600 wide, (5, 5) starts at
// byte (5 * 600 + 5) * 4 = 12020. The coordinates are not checked and must lie inside the picture.
glm::u8vec4 At(const Pixels& p, int x, int y)
{
    const std::uint8_t* px = &p.rgba[(std::size_t(y) * std::size_t(p.width) + std::size_t(x)) * 4];
    return {px[0], px[1], px[2], px[3]};
}

// Pixels whose colour differs by more than one step in any channel.
std::size_t DifferingPixels(const Pixels& a, const Pixels& b)
{
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c)
            if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > 1) {
                ++differing;
                break;
            }
    return differing;
}

bool Near(glm::u8vec4 a, glm::vec4 b, int tolerance = 6)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(a[i]) - int(std::lround(b[i] * 255.0f))) > tolerance) return false;
    return true;
}

class DesktopFixture : public ::testing::Test {
protected:
    void SetUp() override { Open(4); }
    void Open(int samples)
    {
        DesktopOptions options;
        options.window.multisamples = samples;
        options.audio = false;
        options.window.vsync = false;
        options.window.allowOffscreen = true;
        std::string error;
        // GTEST_SKIP returns from Open and marks the test as skipped, so its body does not run.
        // TearDown still does, which means Close is also called on an app that failed to open.
        if (!app.Open(options, &error)) GTEST_SKIP() << error;
    }
    void TearDown() override
    {
        // The scene is emptied while the window is still open, then the app closes. Device is
        // reset last, so the screen size of this window does not reach later tests.
        scene.Clear();
        app.Close();
        Device::Reset();
    }

    // A camera south of the origin, looking down on it at an angle, and the scene's sun.
    Camera* AddCameraAndLight()
    {
        auto* cameraObject = scene.CreateObject("Camera");
        cameraObject->GetTransform().SetPosition({0.0f, 3.0f, -6.0f});
        cameraObject->GetTransform().SetEulerAngles({26.565f, 0.0f, 0.0f});
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->MakeMain();
        camera->clearColor = CLEAR;
        scene.CreateObject("Sun")->AddComponent<Light>();
        return camera;
    }
    MeshRenderer* AddCube(const std::string& name, glm::vec3 position, glm::vec4 color, float scale = 1.0f)
    {
        auto* o = scene.CreateObject(name);
        o->GetTransform().SetPosition(position);
        o->GetTransform().SetLocalScale(glm::vec3(scale));
        o->GetTransform().SetEulerAngles({0.0f, 35.0f, 0.0f});
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = Cube(color);
        r->material = Plain();
        return r;
    }
    // A canvas laid out for a 600 by 1000 screen.
    SceneObject* AddCanvas()
    {
        auto* canvasObject = scene.CreateObject("Canvas");
        UI::RectTransform::Of(*canvasObject);
        canvasObject->AddComponent<UI::Canvas>()->referenceResolution = {600.0f, 1000.0f};
        return canvasObject;
    }
    // An image on the canvas, pinned at `anchor` (also its pivot), of the given size and colour.
    UI::RectTransform& AddPanel(SceneObject* canvasObject, glm::vec2 anchor, glm::vec2 size, glm::vec4 color)
    {
        auto* panel = scene.CreateObject("Panel", canvasObject);
        auto& rect = UI::RectTransform::Of(*panel);
        rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
        rect.sizeDelta = size;
        panel->AddComponent<UI::Image>()->color = color;
        return rect;
    }
    // Thirty yellow sparks of the given size, thrown from the upper left.
    ParticleSystem* AddSparks(float size)
    {
        auto* sparks = scene.CreateObject("Sparks");
        sparks->GetTransform().SetPosition({-1.5f, 1.0f, 0.0f});
        auto* particles = sparks->AddComponent<ParticleSystem>();
        particles->Seed(7);
        particles->startColorA = particles->startColorB = {1.0f, 0.9f, 0.1f, 1.0f};
        particles->startSize = {size, size};
        particles->Emit(30);
        return particles;
    }
    // A wall of the kept picture and two cubes before it, west and east.
    std::pair<MeshRenderer*, MeshRenderer*> AddWallAndCubes()
    {
        AddCube("Wall", {0.0f, 0.0f, 1.0f}, {0.8f, 0.3f, 0.1f, 1.0f}, 1.5f)->staticGeometry = true;
        return {AddCube("West", {-0.9f, -0.6f, -1.0f}, {0.1f, 0.8f, 0.2f, 1.0f}, 0.5f),
                AddCube("East", {0.9f, -0.2f, -1.0f}, {0.2f, 0.2f, 0.9f, 1.0f}, 0.5f)};
    }
    Pixels Frame()
    {
        app.PollEvents();
        scene.Update(1.0f / 60.0f);
        app.Render(scene);
        Pixels p = ReadFrameBuffer(app.GetWindow().DrawableWidth(), app.GetWindow().DrawableHeight());
        app.Present();
        return p;
    }

    static constexpr glm::vec4 CLEAR{0.55f, 0.75f, 0.9f, 1.0f};
    // Declared before the scene and therefore destroyed after it, so scene objects do not outlive
    // the app.
    DesktopApp app;
    Scene scene;
};

TEST(Desktop, WithoutADisplayOpeningFailsCleanly)
{
    const char* saved = std::getenv("SDL_VIDEODRIVER");
    // Copied, because setenv may invalidate the pointer that getenv returned. From here on "saved"
    // serves just to tell whether the variable was set.
    std::string previous = saved ? saved : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    DesktopApp app;
    std::string error;
    EXPECT_FALSE(app.Open(DesktopOptions{}, &error));
    EXPECT_NE(error.find("No display"), std::string::npos) << error;
    EXPECT_FALSE(app.IsOpen());
    // Polling an app that is not open must return false, as a main loop would then end.
    EXPECT_FALSE(app.PollEvents());
    // The environment belongs to the whole process. Left as it is, the later tests could not open
    // a window either.
    if (saved) setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
}

TEST_F(DesktopFixture, OpensUprightAndTellsTheEngineTheScreenSize)
{
    EXPECT_EQ(app.GetWindow().Width(), 600);
    EXPECT_EQ(app.GetWindow().Height(), 1000);
    EXPECT_EQ(Device::ScreenWidth(), app.GetWindow().DrawableWidth());
    EXPECT_EQ(Device::ScreenHeight(), app.GetWindow().DrawableHeight());
    // Interface texts now measure with the back end's own fonts.
    EXPECT_EQ(dynamic_cast<UI::FreeTypeTextLayout*>(&UI::TextLayout::Current()), nullptr);
    // 0.2 is 51 in each channel. The scene has no camera at this point, so no clear colour comes
    // from one.
    Pixels p = Frame();
    EXPECT_TRUE(Near(At(p, 5, 5), glm::vec4(0.2f))) << "without a camera the frame is cleared grey";
}

// A lit cube with the interface on top, in every script the game ships.
TEST_F(DesktopFixture, DrawsTheSceneAndTheInterfaceInEveryScript)
{
    AddCameraAndLight();
    AddCube("Cube", {0.0f, 0.0f, 0.0f}, {0.9f, 0.45f, 0.2f, 1.0f}, 1.2f);
    AddCube("East", {1.1f, 1.2f, 0.0f}, {0.2f, 0.8f, 0.3f, 1.0f}, 0.4f);
    // Stands in view on the camera's side of the other cubes, in a colour nothing else here has.
    // If it were drawn, the search for magenta pixels below would find it.
    auto* hidden = AddCube("Hidden", {0.0f, 0.5f, -3.0f}, {1.0f, 0.0f, 1.0f, 1.0f}, 1.0f);
    hidden->GetSceneObject().ScaleToZero();

    auto* canvasObject = scene.CreateObject("Canvas");
    UI::RectTransform::Of(*canvasObject);
    auto* canvas = canvasObject->AddComponent<UI::Canvas>();
    canvas->referenceResolution = {600.0f, 1000.0f};
    auto* panel = scene.CreateObject("Panel", canvasObject);
    auto& panelRect = UI::RectTransform::Of(*panel);
    // The anchors stretch the panel along the bottom edge of the canvas: 600 - 40 = 560 wide and
    // 420 high, starting 20 above the edge.
    panelRect.anchorMin = {0.0f, 0.0f};
    panelRect.anchorMax = {1.0f, 0.0f};
    panelRect.pivot = {0.5f, 0.0f};
    panelRect.sizeDelta = {-40.0f, 420.0f};
    panelRect.SetAnchoredPosition({0.0f, 20.0f});
    const glm::vec4 panelColor{0.12f, 0.16f, 0.3f, 1.0f};
    panel->AddComponent<UI::Image>()->color = panelColor;

    // Latin, Cyrillic, Thai, Chinese, Japanese and Korean, so a script without usable glyphs shows
    // up as a line with too little ink.
    const char* lines[] = {"Meadowstep: Level 12", "Уровень 12 пройден", "ด่านที่ 12 สำเร็จแล้ว",
        "第十二关 已完成", "レベル12をクリア", "레벨 12 완료"};
    std::vector<UI::Text*> texts;
    for (int i = 0; i < 6; ++i) {
        auto* line = scene.CreateObject("Line", panel);
        auto& rect = UI::RectTransform::Of(*line);
        rect.anchorMin = {0.0f, 1.0f};
        rect.anchorMax = {1.0f, 1.0f};
        rect.pivot = {0.5f, 1.0f};
        rect.sizeDelta = {-20.0f, 64.0f};
        // The lines hang from the panel's top edge, 66 apart and 64 high. The sixth ends at 10 +
        // 330 + 64 = 404, still inside the panel's 420.
        rect.SetAnchoredPosition({0.0f, -10.0f - 66.0f * float(i)});
        auto* text = line->AddComponent<UI::Text>();
        text->SetText(lines[i]);
        text->fontSize = 40;
        text->alignment = UI::TextAnchor::MIDDLE_CENTER;
        text->color = {1.0f, 0.92f, 0.55f, 1.0f};
        texts.push_back(text);
    }

    Frame();
    Pixels p = Frame();
    const std::string path = (std::filesystem::temp_directory_path() / "meadowstep_desktop_test.png").string();
    std::string error;
    ASSERT_TRUE(WritePng(path, p, &error)) << error;
    std::printf("screenshot: %s\n", path.c_str());

    std::set<std::uint32_t> colours;
    bool magenta = false;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            glm::u8vec4 c = At(p, x, y);
            // Packs the three channels into one number, so the set counts distinct colours.
            colours.insert(std::uint32_t(c.x) << 16 | std::uint32_t(c.y) << 8 | c.z);
            magenta |= c.x > 200 && c.y < 60 && c.z > 200;
        }
    EXPECT_GT(colours.size(), 200u) << "shading, antialiased glyphs and the panel make many colours";
    EXPECT_FALSE(magenta) << "a cube scaled to zero draws nothing";
    // The counter shows that the cube was left out because of its scale and was not just hidden
    // behind something.
    EXPECT_GE(app.GetRenderer().LastStats().culledByScale, 1);
    // The cube fills the upper middle, lit from above: not the clear colour.
    glm::u8vec4 centre = At(p, p.width / 2, int(float(p.height) * 0.45f));
    EXPECT_FALSE(Near(centre, CLEAR)) << int(centre.x) << "," << int(centre.y) << "," << int(centre.z);
    // Every line of text has ink inside its own rectangle, on the panel.
    for (UI::Text* text : texts) {
        // The rectangle is in screen pixels with rows counted from the top, as At expects.
        UI::Rect r = text->GetRectTransform().ScreenRect();
        int ink = 0, panelPixels = 0;
        for (int y = int(r.min.y); y < int(r.max.y); ++y)
            for (int x = int(r.min.x); x < int(r.max.x); ++x) {
                glm::u8vec4 c = At(p, x, y);
                // The panel is about (31, 41, 77) and the text about (255, 235, 140), so the two
                // tests cannot both match. Blended pixels at glyph edges may count as neither.
                if (Near(c, panelColor, 3)) ++panelPixels;
                else if (c.x > 150 && c.y > 130) ++ink;
            }
        EXPECT_GT(ink, 300) << text->GetText();
        // More panel than ink rules out a solid block drawn in place of glyphs.
        EXPECT_GT(panelPixels, ink) << text->GetText();
        // The layout's preferred width is what was drawn: the ink lies within it, centred.
        float preferred = text->PreferredWidth() * canvas->ScaleFactor();
        // The canvas scale has turned the preferred width into pixels, so it can be compared with
        // the rectangle.
        EXPECT_GT(preferred, 100.0f) << text->GetText();
        EXPECT_LT(preferred, r.Width()) << text->GetText();
    }
}

// The horizontal extent of bright pixels in a band of rows.
std::pair<int, int> InkSpan(const Pixels& p, int top, int bottom)
{
    // The start values are beyond both ends, so the first bright pixel replaces them. A band
    // without ink gives (width, -1), a negative extent. Looking at red alone is enough here,
    // because the grey background has 51, far below 200.
    int left = p.width, right = -1;
    for (int y = std::max(top, 0); y < std::min(bottom, p.height); ++y)
        for (int x = 0; x < p.width; ++x)
            if (At(p, x, y).x > 200) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

TEST_F(DesktopFixture, ScaledTextsShrinkWithTheirQuadWithoutRasterisingAgain)
{
    auto* canvasObject = AddCanvas();
    UI::Text* texts[2];
    for (int i = 0; i < 2; ++i) {
        auto* o = scene.CreateObject("Label", canvasObject);
        auto& rect = UI::RectTransform::Of(*o);
        rect.SetAnchors({0.5f, 0.5f});
        rect.sizeDelta = {500.0f, 80.0f};
        rect.SetAnchoredPosition({0.0f, i == 0 ? 200.0f : -200.0f});
        texts[i] = o->AddComponent<UI::Text>();
        texts[i]->SetText("Swipe to move");
        texts[i]->fontSize = 48;
        texts[i]->alignment = UI::TextAnchor::MIDDLE_CENTER;
    }
    Frame();
    std::size_t cached = app.GetUiRenderer().CachedTextCount();
    EXPECT_EQ(cached, 1u) << "equal texts share one texture";
    for (float scale : {0.5f, 0.6f, 0.7f}) {
        texts[1]->GetSceneObject().GetTransform().SetLocalScale(glm::vec3(scale));
        Pixels p = Frame();
        EXPECT_EQ(app.GetUiRenderer().CachedTextCount(), cached);
        auto full = InkSpan(p, 250, 350);
        auto scaled = InkSpan(p, 650, 750);
        float ratio = float(scaled.second - scaled.first) / float(full.second - full.first);
        EXPECT_NEAR(ratio, scale, 0.05f);
        EXPECT_NEAR(float(scaled.first + scaled.second) * 0.5f, 300.0f, 4.0f) << "scaled about its pivot";
    }
}

TEST_F(DesktopFixture, MeshesUploadLazilyAgainOnChangeAndAreFreedWithTheirOwner)
{
    AddCameraAndLight();
    MeshRenderer* cube = AddCube("Cube", {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f, 1.0f});
    auto texture = std::make_shared<Texture>();
    texture->width = texture->height = 2;
    // Two by two texels of four bytes make 16.
    texture->rgba.assign(16, 200);
    cube->material->texture = texture;
    GpuCache& cache = app.GetRenderer().Cache();
    // Drawing the first frame is what uploads the mesh and the texture.
    Frame();
    EXPECT_EQ(cache.MeshCount(), 1u);
    EXPECT_EQ(cache.TextureCount(), 1u);
    auto uploads = cache.Uploads();
    Frame();
    EXPECT_EQ(cache.Uploads(), uploads) << "unchanged: not uploaded again";
    cube->mesh->vertices[0].position.y += 0.1f;
    // Touch announces the edited vertices and the raised version the changed texture. One upload
    // for each explains the two more expected below.
    cube->mesh->Touch();
    texture->version++;
    Frame();
    EXPECT_EQ(cache.Uploads(), uploads + 2);
    // The renderer component held the last reference to the old mesh, so the assignment destroys
    // it.
    cube->mesh = Cube(glm::vec4(1.0f));
    cube->material->texture.reset();
    // The test's own reference has to go as well, or the texture would stay alive and its count
    // would not drop to zero.
    texture.reset();
    // Two frames are drawn before the counts are read, so a release that lags one frame behind
    // still passes.
    Frame();
    Frame();
    EXPECT_EQ(cache.MeshCount(), 1u) << "the old mesh's buffers are gone with it";
    EXPECT_EQ(cache.TextureCount(), 0u);
}

TEST_F(DesktopFixture, TransparentAndParticlesBlendOverTheScene)
{
    AddCameraAndLight();
    AddCube("Back", {0.0f, 0.0f, 2.0f}, {0.1f, 0.1f, 0.9f, 1.0f}, 2.0f);
    MeshRenderer* glass = AddCube("Glass", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 0.5f}, 1.0f);
    glass->material = Plain(BlendMode::ALPHA);
    glass->material->lit = false;
    AddSparks(0.4f);
    Pixels p = Frame();
    WritePng((std::filesystem::temp_directory_path() / "meadowstep_blend_test.png").string(), p);
    EXPECT_GT(app.GetRenderer().LastStats().particles, 0);
    glm::u8vec4 centre = At(p, p.width / 2, int(float(p.height) * 0.47f));
    // Half-white glass over blue: lighter than the blue, still bluish.
    EXPECT_GT(int(centre.z), int(centre.x)) << int(centre.x) << "," << int(centre.y) << "," << int(centre.z);
    EXPECT_GT(int(centre.x), 60);
}

// The shipped window has no multisampling; a multisampled one draws everything itself.
class SingleSampleDesktop : public DesktopFixture {
protected:
    void SetUp() override { Open(0); }
};

// Another theme's art, long unseen, leaves the GPU and comes back when it shows again; art that shows through the
// kept picture without being drawn stays.
TEST_F(SingleSampleDesktop, TexturesLongUnusedAreFreedAndUploadedAgainWhenTheyShow)
{
    AddCameraAndLight();
    auto textured = [&](const char* name, glm::vec3 at) {
        MeshRenderer* cube = AddCube(name, at, {0.5f, 0.5f, 0.5f, 1.0f}, 0.8f);
        auto texture = std::make_shared<Texture>();
        texture->width = texture->height = 2;
        texture->rgba.assign(16, 200);
        cube->material->texture = texture;
        return cube;
    };
    MeshRenderer* other = textured("OtherTheme", {-1.0f, 0.0f, 0.0f});
    textured("Wall", {1.0f, 0.0f, 0.0f})->staticGeometry = true;
    GpuCache& cache = app.GetRenderer().Cache();
    Frame();
    Frame();
    ASSERT_EQ(cache.TextureCount(), 2u);
    other->GetSceneObject().SetActive(false);
    for (std::uint64_t i = 0; i <= GpuCache::UNUSED_FRAMES; ++i) Frame();
    EXPECT_EQ(app.GetRenderer().LastStats().staticItems, 1) << "the wall comes from the kept picture";
    EXPECT_EQ(cache.TextureCount(), 1u) << "only the wall's texture stays";
    const auto uploads = cache.Uploads();
    other->GetSceneObject().SetActive(true);
    Frame();
    EXPECT_EQ(cache.TextureCount(), 2u);
    EXPECT_EQ(cache.Uploads(), uploads + 1);
}

// Painted art that lets go of its pixels once uploaded keeps showing from the GPU's copy, and is painted again
// only when it shows after that copy was freed.
TEST_F(SingleSampleDesktop, ReleasedArtShowsFromTheGpuAndIsPaintedAgainOnlyAfterItWasFreed)
{
    AddCameraAndLight();
    MeshRenderer* cube = AddCube("Themed", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 1.2f);
    auto texture = std::make_shared<Texture>();
    texture->width = 3;
    texture->height = 5; // odd sides: the smaller levels' rows pair up as uploaded
    texture->releaseAfterUpload = true;
    int paints = 0;
    texture->PaintLater([&paints](Texture& self) {
        ++paints;
        self.rgba.assign(std::size_t(self.width * self.height * 4), 0);
        for (std::size_t i = 0; i < self.rgba.size(); i += 4) self.rgba[i] = self.rgba[i + 3] = 255;
    });
    cube->material->texture = texture;
    const int w = app.GetWindow().DrawableWidth(), h = app.GetWindow().DrawableHeight();
    const Pixels first = Frame();
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(texture->rgba.empty()) << "the pixels went once uploaded";
    const Pixels again = Frame();
    EXPECT_EQ(paints, 1) << "shown from the GPU's copy";
    EXPECT_EQ(first.rgba, again.rgba);
    const glm::u8vec4 centre = At(again, w / 2, h / 2);
    EXPECT_GT(int(centre.x), int(centre.y) + 40) << "the red art shows";

    cube->GetSceneObject().SetActive(false);
    for (std::uint64_t i = 0; i <= GpuCache::UNUSED_FRAMES; ++i) Frame();
    EXPECT_EQ(app.GetRenderer().Cache().TextureCount(), 0u);
    cube->GetSceneObject().SetActive(true);
    const Pixels back = Frame();
    EXPECT_EQ(paints, 2) << "painted again once its copy was freed";
    EXPECT_TRUE(texture->rgba.empty());
    EXPECT_EQ(back.rgba, first.rgba);
}

// At rest the world's idle motion shows at the rest rate; a change in the interface and motion the player
// follows (a guidance hand) at a rate of their own, here the full one: frame after frame.
TEST_F(SingleSampleDesktop, AtRestInterfaceAnimationsAndFollowedMotionHaveARateOfTheirOwn)
{
    const RuntimeSettings saved = RuntimeSettings::Current();
    RuntimeSettings::Current().restFrameRate = 1;
    RuntimeSettings::Current().restAnimationFrameRate = 0;
    RuntimeSettings::Current().restAfter = 0.0f;
    AddCameraAndLight();
    MeshRenderer* idle = AddCube("Idle", {0.0f, 0.0f, 0.0f}, {0.2f, 0.8f, 0.2f, 1.0f}, 0.5f);
    auto* canvasObject = AddCanvas();
    auto* badge = scene.CreateObject("Badge", canvasObject);
    UI::RectTransform::Of(*badge).sizeDelta = {80.0f, 80.0f};
    auto* image = badge->AddComponent<UI::Image>();
    image->color = {0.9f, 0.2f, 0.2f, 1.0f};
    bool followed = false;
    app.watched = [&followed] { return followed; };
    auto frame = [&] {
        app.PollEvents();
        scene.Update(1.0f / 60.0f);
        const bool drawn = app.RenderIfChanged(scene);
        if (drawn) app.Present();
        return drawn;
    };
    for (int i = 0; i < 3; ++i) frame();
    struct Case {
        const char* what;
        std::function<void(int)> change;
        bool watchedMotion;
        int animationRate;
        bool everyFrame;
    };
    const std::vector<Case> cases = {
        {"idle motion in the world", [&](int i) { idle->GetSceneObject().GetTransform().SetPosition({0.01f * float(i), 0, 0}); }, false, 0, false},
        {"an interface animation", [&](int i) { image->color.y = 0.2f + 0.01f * float(i); }, false, 0, true},
        {"followed motion", [&](int i) { idle->GetSceneObject().GetTransform().SetPosition({0, 0.01f * float(i), 0}); }, true, 0, true},
        // A rate of their own: frames that come sooner are put off, like idle motion's.
        {"an interface animation at one frame a second", [&](int i) { image->color.x = 0.9f - 0.01f * float(i); }, false, 1, false},
        {"followed motion at one frame a second", [&](int i) { idle->GetSceneObject().GetTransform().SetPosition({0.01f * float(i), 0.01f * float(i), 0}); }, true, 1, false},
    };
    for (const Case& c : cases) {
        followed = c.watchedMotion;
        RuntimeSettings::Current().restAnimationFrameRate = c.animationRate;
        // The first change after a second of nothing is drawn whatever it is.
        SDL_Delay(1100);
        c.change(1);
        EXPECT_TRUE(frame()) << c.what;
        int drawn = 0;
        for (int i = 2; i < 6; ++i) {
            c.change(i);
            drawn += frame() ? 1 : 0;
        }
        EXPECT_EQ(drawn, c.everyFrame ? 4 : 0) << c.what;
    }
    app.watched = nullptr;
    RuntimeSettings::Current() = saved;
}

TEST_F(SingleSampleDesktop, StaticGeometryComesFromAKeptPictureThatMatchesDrawingIt)
{
    AddCameraAndLight();
    MeshRenderer* wall = AddCube("Wall", {0.0f, 0.0f, 0.0f}, {0.8f, 0.3f, 0.1f, 1.0f}, 1.5f);
    wall->staticGeometry = true;
    // One creature half behind the wall, one in front of it: depth must come with the kept picture.
    AddCube("Behind", {0.9f, 0.2f, 2.0f}, {0.1f, 0.8f, 0.2f, 1.0f});
    AddCube("Front", {-0.9f, -0.2f, -1.5f}, {0.2f, 0.2f, 0.9f, 1.0f}, 0.6f);
    const Renderer& renderer = app.GetRenderer();

    Pixels direct = Frame();
    EXPECT_EQ(renderer.LastStats().staticItems, 0) << "the first frame of a new view is drawn directly";
    Pixels first = Frame();
    ASSERT_EQ(renderer.LastStats().staticItems, 1) << "then the layer is in use";
    EXPECT_TRUE(renderer.LastStats().staticLayerDrawn);
    Pixels kept = Frame();
    EXPECT_FALSE(renderer.LastStats().staticLayerDrawn) << "nothing changed: the picture is reused";
    EXPECT_EQ(kept.rgba, first.rgba);

    // The same frame, but for single pixels along edges: an offscreen buffer runs upright where the window runs
    // upside down, and the rasteriser's rule for pixels on an edge then picks the other side now and then.
    const std::size_t differing = DifferingPixels(direct, kept);
    EXPECT_LT(differing, direct.rgba.size() / 4 / 200) << "drawn directly, the frame is the same";

    // Moving it or moving the camera: drawn directly while it moves, then a new picture. Recoloured, it is
    // drawn again at once.
    auto moves = [&](const std::function<void()>& change) {
        change();
        Frame();
        const bool drawnDirectly = renderer.LastStats().staticItems == 0;
        Frame();
        return drawnDirectly && renderer.LastStats().staticLayerDrawn;
    };
    EXPECT_TRUE(moves([&] { wall->GetSceneObject().GetTransform().SetPosition({0.5f, 0.0f, 0.0f}); }));
    EXPECT_TRUE(moves([&] { Camera::Main()->GetTransform().SetPosition({0.2f, 3.0f, -6.0f}); }));
    wall->material->color = {0.5f, 0.5f, 0.5f, 1.0f};
    Frame();
    EXPECT_TRUE(renderer.LastStats().staticLayerDrawn);
    EXPECT_EQ(renderer.LastStats().staticItems, 1);

    // Of two static items, the one that moves is drawn with the rest while the other stays in the picture.
    MeshRenderer* tile = AddCube("Tile", {-1.5f, -1.0f, 0.5f}, {0.9f, 0.9f, 0.2f, 1.0f}, 0.5f);
    tile->staticGeometry = true;
    Frame();
    Frame();
    EXPECT_EQ(renderer.LastStats().staticItems, 2);
    tile->GetSceneObject().GetTransform().SetPosition({-1.5f, -0.9f, 0.5f});
    Frame();
    EXPECT_EQ(renderer.LastStats().staticItems, 1);
    tile->GetSceneObject().GetTransform().SetPosition({-1.5f, -0.8f, 0.5f});
    Frame();
    EXPECT_EQ(renderer.LastStats().staticItems, 1);
    Frame();
    EXPECT_EQ(renderer.LastStats().staticItems, 2) << "back in the picture once it holds still";
    wall->staticGeometry = false;
    Frame();
    EXPECT_EQ(renderer.LastStats().staticItems, 1) << "the wall, no longer static, is drawn directly";
}

// The kept picture's depth is put back only where moving things are drawn, so what a creature left in the depth
// buffer must not hide it when it steps behind a wall.
TEST_F(SingleSampleDesktop, ACreatureSteppingBehindTheKeptPictureShowsAsWhenDrawnDirectly)
{
    AddCameraAndLight();
    MeshRenderer* wall = AddCube("Wall", {-0.6f, 0.0f, 0.0f}, {0.8f, 0.3f, 0.1f, 1.0f}, 1.5f);
    wall->staticGeometry = true;
    MeshRenderer* creature = AddCube("Creature", {0.6f, 0.2f, -2.0f}, {0.1f, 0.8f, 0.2f, 1.0f}, 1.2f);
    const Renderer& renderer = app.GetRenderer();
    for (int i = 0; i < 3; ++i) Frame();
    creature->GetSceneObject().GetTransform().SetPosition({0.6f, 0.2f, 1.5f});
    Frame();
    Pixels kept = Frame();
    ASSERT_EQ(renderer.LastStats().staticItems, 1) << "the wall comes from the kept picture";
    wall->staticGeometry = false;
    Pixels direct = Frame();
    ASSERT_EQ(renderer.LastStats().staticItems, 0);
    // Edge pixels aside (see above), the two are the same; the creature's old depth left in place hides a
    // few thousand of its pixels.
    const std::size_t differing = DifferingPixels(direct, kept);
    EXPECT_LT(differing, direct.rgba.size() / 4 / 2000);
}

// At rest (nothing touched for restAfter seconds) a frame whose picture changed only in places is drawn there
// alone, over a kept copy of the frame; a frame that would show the same picture is not drawn at all.
TEST_F(SingleSampleDesktop, AtRestOnlyWhatChangedIsDrawnAgainAndTheFrameMatchesDrawingItWhole)
{
    const RuntimeSettings saved = RuntimeSettings::Current();
    RuntimeSettings::Current().restFrameRate = 1000;
    RuntimeSettings::Current().restAfter = 0.0f;
    AddCameraAndLight();
    auto [west, east] = AddWallAndCubes();
    // A translucent panel over the west cube: the interface is drawn again over what changed under it.
    AddPanel(AddCanvas(), {0.0f, 0.5f}, {260.0f, 400.0f}, {0.1f, 0.1f, 0.3f, 0.5f});

    const int w = app.GetWindow().DrawableWidth(), h = app.GetWindow().DrawableHeight();
    auto restFrame = [&] {
        app.PollEvents();
        scene.Update(1.0f / 60.0f);
        const bool drawn = app.RenderIfChanged(scene);
        Pixels p = ReadFrameBuffer(w, h);
        if (drawn) app.Present();
        return std::make_pair(drawn, p);
    };
    // A frame drawn directly (the first, or any drawn outside the frame loop) leaves the kept frame behind: the
    // next one at rest draws it whole, and those after it in parts.
    MeshRenderer* ticker = AddCube("Ticker", {2.2f, 1.6f, 0.0f}, {0.9f, 0.9f, 0.9f, 1.0f}, 0.2f);
    auto settle = [&] {
        restFrame();
        ticker->GetSceneObject().GetTransform().SetPosition(ticker->GetSceneObject().GetTransform().Position()
            + glm::vec3(0.0f, 0.01f, 0.0f));
        ASSERT_TRUE(restFrame().first);
        EXPECT_TRUE(app.GetRenderer().LastStats().keptFrame);
        EXPECT_EQ(app.GetRenderer().LastStats().passes, 0);
        EXPECT_FALSE(restFrame().first) << "the same picture is not drawn again";
    };
    for (int i = 0; i < 2; ++i) restFrame();
    settle();

    auto same = [&](const Pixels& a, const Pixels& b) {
        std::size_t differing = 0;
        for (std::size_t i = 0; i < a.rgba.size(); i += 4)
            for (std::size_t c = 0; c < 3; ++c)
                if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > 1) {
                    ++differing;
                    break;
                }
        return differing;
    };
    const std::vector<std::function<void()>> changes = {
        [&] { west->GetSceneObject().GetTransform().SetPosition({-0.4f, 1.2f, -1.0f}); },
        [&] { east->material->color = {0.9f, 0.9f, 0.2f, 1.0f}; },
        [&] { east->GetSceneObject().SetActive(false); },
        [&] { AddCube("North", {0.0f, 1.4f, 0.5f}, {0.9f, 0.2f, 0.8f, 1.0f}, 0.4f); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        const auto [drawn, partial] = restFrame();
        ASSERT_TRUE(drawn) << "change " << i;
        const Renderer::Stats stats = app.GetRenderer().LastStats();
        EXPECT_TRUE(stats.keptFrame) << "change " << i;
        EXPECT_GE(stats.passes, 1) << "drawn in parts, change " << i;
        EXPECT_FALSE(restFrame().first) << "then nothing more to draw, change " << i;
        // The same scene drawn whole, directly (the window's own orientation: a few edge pixels may differ).
        Pixels whole = Frame();
        // A few pixels along edges at most, where the offscreen frame, upright, rounds the other way.
        EXPECT_LT(same(partial, whole), 50u) << "change " << i;
        settle();
    }
    RuntimeSettings::Current() = saved;
}

// Where the window takes parts of the back buffer on their own, a frame at rest goes to the screen only where
// it changed: what the window shows after a run of such frames is the whole picture.
TEST_F(SingleSampleDesktop, AtRestThePartsSentToTheScreenAddUpToTheWholePicture)
{
    if (!app.GetWindow().CanPresentParts()) GTEST_SKIP() << "the window takes no parts";
    const RuntimeSettings saved = RuntimeSettings::Current();
    // No rest rate: every frame that changed is drawn, none put off.
    RuntimeSettings::Current().restFrameRate = 0;
    RuntimeSettings::Current().restAfter = 0.0f;
    AddCameraAndLight();
    auto [west, east] = AddWallAndCubes();
    // Over them an interface: a panel sliding across and a counter that changes now and then.
    auto* canvasObject = AddCanvas();
    auto& panelRect = AddPanel(canvasObject, {0.0f, 1.0f}, {120.0f, 90.0f}, {0.95f, 0.85f, 0.2f, 0.7f});
    auto* counterObject = scene.CreateObject("Counter", canvasObject);
    auto& counterRect = UI::RectTransform::Of(*counterObject);
    counterRect.anchorMin = counterRect.anchorMax = counterRect.pivot = {1.0f, 0.0f};
    counterRect.sizeDelta = {160.0f, 60.0f};
    auto* counter = counterObject->AddComponent<UI::Text>();
    counter->fontSize = 40;
    counter->color = {0.1f, 0.1f, 0.1f, 1.0f};
    counter->SetText("0");
    // And sparks drifting across the whole picture, each drawn only in the parts it reaches into.
    AddSparks(0.15f);
    Frame();
    // The drawing states are prepared over the first frames, which are drawn whole.
    for (int i = 0; i < 100 && app.GetRenderer().Preparing(); ++i) Frame();
    int inParts = 0;
    Pixels swapped;
    const int w = app.GetWindow().DrawableWidth(), h = app.GetWindow().DrawableHeight();
    // Each cube wanders on its own and the panel slides, so each frame sends a few small parts; one frame is
    // drawn whole between.
    for (int i = 0; i < 24; ++i) {
        west->GetSceneObject().GetTransform().SetPosition({-0.9f + 0.05f * float(i), -0.6f, -1.0f});
        east->GetSceneObject().GetTransform().SetPosition({0.9f, -0.2f + 0.04f * float(i % 7), -1.0f});
        panelRect.SetAnchoredPosition({12.0f * float(i), -5.0f * float(i % 5)});
        if (i % 4 == 3) counter->SetText(std::to_string(i * 37));
        if (i == 9) swapped = Frame();
        app.PollEvents();
        scene.Update(1.0f / 60.0f);
        ASSERT_TRUE(app.RenderIfChanged(scene)) << "frame " << i;
        app.Present();
        if (app.LastPresentedPixels() < long(w) * long(h) / 2) ++inParts;
    }
    EXPECT_GE(inParts, 20) << "most frames went to the screen in parts";
    Gl::Finish();
    const std::optional<Pixels> shown = WindowPicture(app.GetWindow().Handle());
    if (!shown) GTEST_SKIP() << "the window's picture cannot be read back";
    // The same moment drawn whole (the sparks would move on with another update).
    app.Render(scene);
    const Pixels whole = ReadFrameBuffer(w, h);
    app.Present();
    EXPECT_LT(DifferingPixels(*shown, whole), 50u);
    // And the window moved on from the last picture swapped in whole.
    EXPECT_GT(DifferingPixels(*shown, swapped), 500u);
    RuntimeSettings::Current() = saved;
}

TEST_F(DesktopFixture, AMultisampledWindowDrawsStaticGeometryItself)
{
    AddCameraAndLight();
    // The fixture opens the window with four samples, so the flag must have no effect on how the
    // wall is drawn.
    AddCube("Wall", {0.0f, 0.0f, 0.0f}, {0.8f, 0.3f, 0.1f, 1.0f})->staticGeometry = true;
    Pixels p = Frame();
    EXPECT_EQ(app.GetRenderer().LastStats().staticItems, 0);
    // The tolerance is wide because lighting changes the wall's colour. It still tells the wall
    // from an empty picture: the wall's blue is about 26, the clear colour's about 230.
    EXPECT_TRUE(Near(At(p, p.width / 2, p.height / 2), {0.8f, 0.3f, 0.1f, 1.0f}, 120)) << "and draws it";
}

TEST_F(DesktopFixture, RuntimeSettingsCapTheFrameTimeAndKeepTheScreenAwake)
{
    // Current returns the settings shared by the whole process. This copy is put back at the end,
    // and as the checks between are EXPECTs, a failed one does not skip that.
    RuntimeSettings saved = RuntimeSettings::Current();
    RuntimeSettings::Current().targetFrameRate = 0;
    RuntimeSettings::Current().maximumDeltaTime = 0.005f;
    // Sets the starting point of the measurement. The 20 ms that follow are more than the limit of
    // 5 ms, so the second call must return the limit.
    app.NextDeltaTime();
    SDL_Delay(20);
    EXPECT_FLOAT_EQ(app.NextDeltaTime(), 0.005f);

    RuntimeSettings::Current().keepScreenAwake = true;
    // Settings are applied during PollEvents, so a change needs another call before it shows.
    app.PollEvents();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    RuntimeSettings::Current().keepScreenAwake = false;
    app.PollEvents();
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    RuntimeSettings::Current().multiTouch = false;
    app.PollEvents();
    EXPECT_FALSE(app.GetEventPump().MultiTouch());
    RuntimeSettings::Current() = saved;
}

// Not a check: how long a frame of a few hundred meshes takes on this machine's renderer (printed).
TEST_F(DesktopFixture, ReportsTheFrameTimeOfAFewHundredMeshes)
{
    app.GetWindow().SetSize(1280, 720);
    AddCameraAndLight();
    // Lays the cubes out in 20 columns and 20 rows, 0.6 apart. Number 45 is in column 5 of row 2,
    // at x = -3.0 and z = -0.8.
    for (int i = 0; i < 400; ++i)
        AddCube("Tile", {float(i % 20) * 0.6f - 6.0f, 0.0f, float(i / 20) * 0.6f - 2.0f},
            {0.3f + 0.002f * float(i), 0.6f, 0.4f, 1.0f}, 0.5f);
    // One frame outside the measurement, so that uploading 400 meshes does not count.
    Frame();
    const int frames = 20;
    double drawing = 0.0, total = 0.0;
    for (int i = 0; i < frames; ++i) {
        auto start = std::chrono::steady_clock::now();
        app.PollEvents();
        scene.Update(1.0f / 60.0f);
        app.Render(scene);
        // Waits until the drawing commands have been carried out. Without it the first time would
        // cover little more than handing them over, and the rest would be counted as presenting.
        Gl::Finish();
        auto drawn = std::chrono::steady_clock::now();
        app.Present();
        auto end = std::chrono::steady_clock::now();
        drawing += std::chrono::duration<double, std::milli>(drawn - start).count();
        total += std::chrono::duration<double, std::milli>(end - start).count();
    }
    std::printf("frame of 400 meshes at %dx%d on %s: %.2f ms (%.2f ms drawing, the rest presenting)\n",
        app.GetWindow().DrawableWidth(), app.GetWindow().DrawableHeight(), app.GetWindow().RendererName().c_str(),
        total / frames, drawing / frames);
    // One call for each cube: none was left out of the measured frames, and none were merged.
    EXPECT_EQ(app.GetRenderer().LastStats().drawCalls, 400);
}

} // namespace
