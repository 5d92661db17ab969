/*
 * Checks how a level gets its look: ThemeSelector picks a theme from per-pack level ranges, and
 * LevelSpecificBackground shows one picture out of a grid by shifting the mesh's texture
 * coordinates. Each fixture builds its component in a small scene with hand-made data, so no asset
 * files are loaded.
 */
#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/themes/LevelSpecificBackground.h"
#include "game/themes/ThemeSelector.h"

#include <gtest/gtest.h>

using namespace Game::Themes;
using Game::Assets::Theme;
using Quillon::Levels::Core::LevelId;

namespace {

// Each theme gets a material of its own, so comparing pointers shows whose material was set.
std::shared_ptr<const Theme> Named(const std::string& name)
{
    auto theme = std::make_shared<Theme>();
    theme->name = name;
    theme->backgroundMaterial = std::make_shared<Engine::Material>();
    return theme;
}

class Selector : public ::testing::Test {
protected:
    void SetUp() override
    {
        selector = scene.CreateObject("Themes")->AddComponent<ThemeSelector>();
        selector->defaultTheme = Named("default");
        // Each range holds the last level it covers, inclusive, and begins where the one before it
        // ended: in pack 1, meadow covers levels 1 to 10 and forest 11 to 20.
        selector->packThemeConfigurations = {
            {1, {{10, Named("meadow")}, {20, Named("forest")}}},
            {2, {{5, Named("garden")}}},
            {2, {{50, Named("shadowed")}}}, // a later configuration of the same pack never counts
        };
    }
    std::string For(int pack, int level) const { return selector->SelectTheme(LevelId(pack, level)).name; }

    Engine::Scene scene;
    ThemeSelector* selector = nullptr;
};

TEST_F(Selector, RangesInOrderThenTheDefault)
{
    EXPECT_EQ(For(1, 1), "meadow");
    EXPECT_EQ(For(1, 10), "meadow");
    EXPECT_EQ(For(1, 11), "forest");
    EXPECT_EQ(For(1, 20), "forest");
    EXPECT_EQ(For(1, 21), "default");
    EXPECT_EQ(For(2, 5), "garden");
    // The second entry for pack 2 reaches level 50, yet level 6 gets the default: the search stops
    // at the first entry for the pack.
    EXPECT_EQ(For(2, 6), "default");
    EXPECT_EQ(For(3, 1), "default"); // a pack without a configuration
}

TEST_F(Selector, NoThemeAtAllIsAConfigurationFault)
{
    selector->defaultTheme.reset();
    // Pack 7 has no configuration and the default is gone, so there is nothing to fall back on.
    EXPECT_THROW(For(7, 1), Engine::ProgrammingError);
}

class Background : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::SceneObject* object = scene.CreateObject("Background");
        renderer = object->AddComponent<Engine::MeshRenderer>();
        renderer->mesh = std::make_shared<Engine::Mesh>();
        // Three corners of the top left picture in a grid of 4 by 3: a quarter wide and a third
        // high, with v = 1 at the top.
        for (glm::vec2 uv : {glm::vec2(0, 1), glm::vec2(0.25f, 1), glm::vec2(0.25f, 2.0f / 3.0f)}) {
            Engine::Vertex v;
            v.uv = uv;
            renderer->mesh->vertices.push_back(v);
        }
        background = object->AddComponent<LevelSpecificBackground>();
        background->uCount = 4;
        background->vCount = 3;
    }

    Engine::Scene scene;
    Engine::MeshRenderer* renderer = nullptr;
    LevelSpecificBackground* background = nullptr;
};

TEST_F(Background, PicturesRunLeftToRightThenDownAndWrapAfterTwelve)
{
    struct Case {
        int level;
        glm::vec2 offset;
    };
    // Level 5 is index 4: column 0 of the second row, and going down lowers v, hence -1/3. Level
    // 13 is index 12, which wraps to the first of the 12 pictures.
    for (const Case& c : {Case{1, {0, 0}}, Case{2, {0.25f, 0}}, Case{4, {0.75f, 0}}, Case{5, {0, -1.0f / 3.0f}},
                          Case{12, {0.75f, -2.0f / 3.0f}}, Case{13, {0, 0}}}) {
        glm::vec2 offset = background->CalculateUvOffset(c.level);
        EXPECT_NEAR(offset.x, c.offset.x, 1e-6f) << c.level;
        EXPECT_NEAR(offset.y, c.offset.y, 1e-6f) << c.level;
    }
}

TEST_F(Background, SetsTheThemesMaterialAndOffsetsTheOriginalUvsEachTime)
{
    auto theme = Named("meadow");
    const auto version = renderer->mesh->version;
    background->SetBackgroundForLevel(LevelId(1, 6), *theme);
    EXPECT_EQ(renderer->material, theme->backgroundMaterial);
    // Level 6 is index 5, column 1 of row 1, so the offset is (0.25, -1/3) and the corner (0.25,
    // 1) moves to (0.5, 2/3).
    EXPECT_NEAR(renderer->mesh->vertices[1].uv.x, 0.5f, 1e-6f);
    EXPECT_NEAR(renderer->mesh->vertices[1].uv.y, 1.0f - 1.0f / 3.0f, 1e-6f);
    // Changing the vertices must also raise the mesh's version.
    EXPECT_GT(renderer->mesh->version, version);
    // Not cumulative: level 1 shows the first picture again.
    background->SetBackgroundForLevel(LevelId(1, 1), *theme);
    EXPECT_NEAR(renderer->mesh->vertices[2].uv.x, 0.25f, 1e-6f);
    EXPECT_NEAR(renderer->mesh->vertices[2].uv.y, 2.0f / 3.0f, 1e-6f);
}

} // namespace
