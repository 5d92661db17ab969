/*
 * Loads the theme library from the test data, builds each theme's templates in a scratch scene,
 * paints its background atlas and then feeds damaged copies of the same JSON to the parser. The
 * fixture's tests share one library, loaded before the first and deleted after the last, so an
 * atlas painted by one test stays painted for the next. The parser test uses no fixture and sets
 * the resource root itself, so it can run alone.
 */
#include "app/art/ThemeArt.h"
#include "engine/Error.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/slots/Slot.h"
#include "game/slots/Wall.h"
#include "game/themes/ThemeSelector.h"

#include <gtest/gtest.h>
#include <set>

using App::Art::ThemeLibrary;
using Quillon::Levels::Core::LevelId;

namespace {

class ShippedThemes : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The root is set first because the theme file is found through Engine::Resources.
        Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
        library = new ThemeLibrary(ThemeLibrary::Load());
    }
    static void TearDownTestSuite()
    {
        delete library;
        library = nullptr;
    }
    // Static because gtest builds a new fixture object for each test, while the suite loads the
    // library once; TearDownTestSuite owns the delete.
    static ThemeLibrary* library;
};
ThemeLibrary* ShippedThemes::library = nullptr;

TEST_F(ShippedThemes, AtLeastThreeCompleteThemesWithTheirOwnLook)
{
    ASSERT_GE(library->themes.size(), 3u);
    EXPECT_EQ(library->uCount, 4);
    EXPECT_EQ(library->vCount, 3);
    std::set<std::string> names;
    // Sets drop duplicates, so a final size equal to the theme count proves that no two themes
    // share a name or paint identical pixels.
    std::set<std::vector<std::uint8_t>> backgrounds;
    for (const auto& theme : library->themes) {
        names.insert(theme->name);
        Engine::Scene scene;
        Engine::SceneObject* cell = scene.Instantiate(theme->slotTemplate);
        // The ASSERT checks guard pointers and children used further down; a failure returns from
        // the test at once and leaves the later themes unchecked.
        ASSERT_NE(cell->GetComponent<Game::Slots::Slot>(), nullptr) << theme->name;
        ASSERT_GE(cell->ChildCount(), 1u);
        auto* tile = cell->Child(0)->GetComponent<Engine::MeshRenderer>();
        ASSERT_NE(tile, nullptr) << theme->name;
        EXPECT_NE(tile->material->texture, nullptr);
        // Turning the tile over about its centre must keep its top at the cell's height.
        EXPECT_LT(cell->Child(0)->GetTransform().LocalPosition().y, 0.0f);

        Engine::SceneObject* wall = scene.Instantiate(theme->wallTemplate);
        auto* w = wall->GetComponent<Game::Slots::Wall>();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->mainWallObject);
        EXPECT_NE(w->mainWallObject->GetComponent<Engine::MeshRenderer>(), nullptr);

        EXPECT_NE(scene.Instantiate(theme->environmentParticles)->GetComponent<Engine::ParticleSystem>(), nullptr);
        ASSERT_NE(theme->backgroundMaterial, nullptr);
        const auto& atlas = theme->backgroundMaterial->texture;
        ASSERT_NE(atlas, nullptr);
        // Each picture in the atlas must cover whole pixels: with 4 columns a width of 1024
        // passes, while 1022 leaves a remainder of 2.
        EXPECT_EQ(atlas->width % library->uCount, 0);
        EXPECT_EQ(atlas->height % library->vCount, 0);
        // Holds only while nothing has painted this atlas earlier, so two themes sharing one
        // atlas, or a fixture test that paints before this one, would fail here.
        EXPECT_TRUE(atlas->rgba.empty()) << "painted before it is shown";
        atlas->EnsurePainted();
        // Four bytes per pixel, so a 2 by 2 atlas would hold 16.
        EXPECT_EQ(atlas->rgba.size(), std::size_t(atlas->width * atlas->height * 4));
        backgrounds.insert(atlas->rgba);
    }
    EXPECT_EQ(names.size(), library->themes.size());
    EXPECT_EQ(backgrounds.size(), library->themes.size());
}

TEST_F(ShippedThemes, EveryPackHasALookOfItsOwn)
{
    Engine::Scene scene;
    auto* selector = scene.CreateObject("Themes")->AddComponent<Game::Themes::ThemeSelector>();
    library->Configure(*selector);
    // Compares addresses, so the fallback for pack 99 must be the library's own default theme
    // object and not an equal copy.
    EXPECT_EQ(&selector->SelectTheme(LevelId(99, 1)), library->defaultTheme.get());
    EXPECT_GE(library->themes.size(), 6u);
    // Each configured pack opens in a theme that the pack before it does not end in.
    for (std::size_t i = 1; i < library->packs.size(); ++i) {
        // Neighbours are taken in library order, and the previous pack's end is the levelNo of its
        // last range. Every pack before the last therefore needs at least one range, since back()
        // on an empty container is undefined.
        const auto& previous = library->packs[i - 1];
        const auto& pack = library->packs[i];
        EXPECT_NE(&selector->SelectTheme(LevelId(pack.packNo, 1)),
                  &selector->SelectTheme(LevelId(previous.packNo, previous.ranges.back().levelNo)))
            << "pack " << pack.packNo;
    }
}

TEST(ThemeFile, MistakesAreNamedDataErrors)
{
    Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
    const Engine::Json good = Engine::Json::parse(Engine::Resources::LoadTextOrFail(ThemeLibrary::RESOURCE));
    // Applies one change to a fresh copy of the good JSON, so changes never add up, and returns
    // the error text. If nothing is thrown it returns "no error", which contains none of the
    // searched words, so the expectation fails. Exceptions of other types are not caught here.
    auto broken = [&](const std::function<void(Engine::Json&)>& change) {
        Engine::Json json = good;
        change(json);
        try {
            ThemeLibrary::FromJson(json, "themes.json");
        } catch (const Engine::DataError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(broken([](Engine::Json& j) { j["default"] = "moon"; }).find("moon"), std::string::npos);
    EXPECT_NE(broken([](Engine::Json& j) { j["packs"][0]["ranges"][0]["theme"] = "sea"; }).find("sea"), std::string::npos);
    EXPECT_NE(broken([](Engine::Json& j) { j["themes"][0]["wall"]["style"] = "moat"; }).find("wall style"),
              std::string::npos);
    EXPECT_NE(broken([](Engine::Json& j) { j["themes"][1]["grass"] = "green"; }).find("grass"), std::string::npos);
    // Appending a copy of the first theme makes its name a duplicate.
    EXPECT_NE(broken([](Engine::Json& j) { j["themes"].push_back(j["themes"][0]); }).find("twice"), std::string::npos);
    EXPECT_NE(broken([](Engine::Json& j) { j["themes"][0]["environmentParticles"]["sparkle"] = 1; }).find("sparkle"),
              std::string::npos);
    // An atlas of a billion pictures once overflowed the painter's sizes; it is refused before anything is painted.
    EXPECT_NE(broken([](Engine::Json& j) { j["backgroundAtlas"]["uCount"] = 1000000000; })
                  .find("member \"backgroundAtlas.uCount\" is 1000000000, outside 1..16"),
              std::string::npos);
    EXPECT_NE(broken([](Engine::Json& j) { j["backgroundAtlas"]["vCount"] = 0; }).find("backgroundAtlas.vCount"),
              std::string::npos);
}

} // namespace
