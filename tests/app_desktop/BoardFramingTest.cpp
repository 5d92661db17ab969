/*
 * Plays each shipped level in the desktop game at four screen sizes and fails when a tile top,
 * creature or egg overlaps an element of the game screen. Board objects become screen rectangles
 * by projecting the world box of their meshes through the game's camera; interface elements report
 * their own rectangle, and the two lists are compared pair by pair. One game instance serves all
 * sizes and levels, so each level starts from the state the one before it left. The resource root,
 * data folder and preferences are set before that game is built, and the screen size before the
 * frames that bring a level up.
 */
#include "app/desktop/DesktopGame.h"
#include "app/screens/welcome/WelcomeScreen.h"
#include "engine/FileSystem.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/input/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/Menus.h"
#include "game/characters/Character.h"
#include "game/characters/Egg.h"
#include "game/coins/CoinInventory.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/LevelPopulator.h"
#include "game/levels/LevelStarter.h"
#include "game/levels/MovesLeft.h"
#include "game/slots/Slot.h"
#include "game/ui/hints/HintChoices.h"
#include "game/ui/hints/HintTutorial.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

using Engine::UI::Rect;
using Quillon::Levels::Core::LevelId;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

bool Overlap(const Rect& a, const Rect& b)
{
    // The comparisons are strict, so rectangles that share only an edge do not overlap: x ranges 0
    // to 10 and 10 to 20 fail on 10 < 10.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Describe(const Rect& r)
{
    std::ostringstream out;
    // Coordinates are cut to whole numbers, so a reported pair that overlaps by a fraction can
    // look as if it only touched.
    out << "(" << int(r.min.x) << "," << int(r.min.y) << ")-(" << int(r.max.x) << "," << int(r.max.y) << ")";
    return out.str();
}

// The screen rectangle of the world bounds of an object's meshes; with topOnly, of its highest face alone (a
// tile's top, where the creatures stand).
std::optional<Rect> ScreenBounds(const Engine::SceneObject& object, const Engine::Camera& camera, const glm::vec2& screen,
                                 bool topOnly)
{
    // The box starts inside out, so the first vertex sets both ends; it stays inside out when no
    // vertex is found.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const auto* renderer : object.GetComponentsInChildren<Engine::MeshRenderer>()) {
        if (!renderer->mesh) continue;
        // Transforming every vertex, rather than a local box, keeps the world box tight around a
        // rotated object.
        const glm::mat4 world = renderer->GetTransform().LocalToWorldMatrix();
        for (const auto& v : renderer->mesh->vertices) {
            const glm::vec3 p(world * glm::vec4(v.position, 1.0f));
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    }
    // Without a single vertex there is no rectangle, and the caller leaves the object out.
    if (low.x > high.x) return std::nullopt;
    // Flattening the box drops a tile's sides, so only its top has to stay clear of the buttons.
    if (topOnly) low.y = high.y;
    Rect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
    // The three bits of i pick one end per axis: i = 5 (binary 101) gives high x, low y, high z.
    // All corners are projected because under a tilted camera any of them can be the outermost on
    // the screen. The result encloses the box, so it may be larger than the object's outline.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z);
        const glm::vec2 p = camera.WorldToScreenPoint(corner, screen);
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

// Packs and levels are counted up from 1 until the first gap: without 3.json, level 4 of that pack
// is not found either. The caller therefore checks the total.
std::vector<LevelId> ShippedLevels()
{
    std::vector<LevelId> levels;
    for (int pack = 1; std::filesystem::is_directory(std::filesystem::path(MEADOWSTEP_TEST_DATA) / "Levels" / std::to_string(pack)); ++pack)
        for (int level = 1; std::filesystem::exists(std::filesystem::path(MEADOWSTEP_TEST_DATA) / "Levels" /
                                                    std::to_string(pack) / (std::to_string(level) + ".json"));
             ++level)
            levels.push_back(LevelId(pack, level));
    return levels;
}

// Every shipped level, in portrait, square-ish and landscape windows: no tile top and no creature lies under a
// button or label of the game screen, the hint choices open.
TEST(BoardFraming, EveryShippedBoardKeepsClearOfTheGameScreensButtonsAndLabels)
{
    // mkdtemp writes the unique name over the X's, so the pattern has to be a writable string and
    // holds the real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "meadowstep-framing-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
    Engine::FileSystem::SetDataFolder(folder);
    Engine::Preferences::ResetShared(folder / "preferences.json");
    const std::vector<LevelId> levels = ShippedLevels();
    // Without this count, a wrong data path would leave nothing to check and the test would pass.
    ASSERT_EQ(levels.size(), 240u);

    struct Size {
        int width, height;
    };
    // Every overlapping pair is counted, but only the first 20 are described, to keep the output
    // readable.
    int collisions = 0;
    {
        // The inner block ends the game before the screen size is reset and the folder removed.
        // The queue is declared first so that it outlives the game, which is given its address.
        Engine::InputQueue queue;
        auto game = App::BuildDesktopGame(App::Options{}, &queue);
        game->scene.Update(FRAME);
        App::Screens::PressPlayOnWelcome(*game->world);
        auto& w = *game->world;
        // At most 600 frames, ten seconds of game time, so a transition that never ends cannot
        // hang the test.
        for (int i = 0; i < 600 && w.screens.menus->IsTransitioning(); ++i) game->scene.Update(FRAME);
        // The main menu button shows once the main menu is there to go to; show it as a returning player sees it.
        w.gameScreen.mainMenuButton->GetSceneObject().SetActive(true);

        for (const Size size : {Size{600, 1000}, Size{1280, 720}, Size{1920, 1080}, Size{800, 900}}) {
            Engine::Device::SetScreenSize(size.width, size.height);
            // The same size goes into the projection, so board and interface rectangles can be
            // compared directly.
            const glm::vec2 screen(float(size.width), float(size.height));
            for (const LevelId& id : levels) {
                // Straight to the level, locked or not.
                w.play.currentLevel->ChangeTo(id);
                w.play.levelStarter->SetBackgroundForCurrentLevel();
                w.play.levelStarter->StartCurrentLevel(true, false);
                // The board grows in, the hint button comes up; then open the hint choices where there are any.
                for (int i = 0; i < 70; ++i) game->scene.Update(FRAME);
                if (!w.gameScreen.hintTutorial->IsActive() && w.gameScreen.hintButton->IsInteractable() &&
                    w.gameScreen.hintButton->GetTransform().LocalScale().x > 0.5f)
                    w.gameScreen.hintButton->Click();
                // Another 20 frames, a third of a second, pass after the click before any
                // rectangle is read.
                for (int i = 0; i < 20; ++i) game->scene.Update(FRAME);

                std::vector<std::pair<std::string, Rect>> occupied;
                for (const Engine::SceneObject* object : {&w.gameScreen.restartButton->GetSceneObject(), &w.gameScreen.undoButton->GetSceneObject(),
                                           &w.gameScreen.hintButton->GetSceneObject(), &w.gameScreen.coinHintButton->GetSceneObject(),
                                           &w.gameScreen.videoHintButton->GetSceneObject(),
                                           &w.gameScreen.mainMenuButton->GetSceneObject(),
                                           &w.gameScreen.coinInventory->GetSceneObject(),
                                           &w.gameScreen.levelTitle->GetSceneObject(),
                                           &w.gameScreen.movesLeft->GetSceneObject()}) {
                    // Elements inactive themselves or through a parent cannot cover anything.
                    if (!object->ActiveInHierarchy()) continue;
                    const Rect r = Engine::UI::RectTransform::Of(const_cast<Engine::SceneObject&>(*object)).ScreenRect();
                    // Hidden elements are scaled to nothing.
                    if (r.Width() > 1.0f && r.Height() > 1.0f) occupied.emplace_back(object->Name(), r);
                }

                std::vector<std::pair<std::string, Rect>> shown;
                // A slot adds up to three entries, for its tile, creature and egg. Creatures and
                // eggs count with their whole box, tiles with their top alone.
                for (auto* slot : w.play.populator->slotsParent->GetComponentsInChildren<Game::Slots::Slot>()) {
                    const std::string cell = std::to_string(slot->x) + "," + std::to_string(slot->z);
                    if (slot->HasPlatform())
                        if (auto r = ScreenBounds(*slot->GetThePlatform(), *w.view.camera, screen, true))
                            shown.emplace_back("tile " + cell, *r);
                    if (auto* c = slot->GetCharacter())
                        if (auto r = ScreenBounds(c->GetSceneObject(), *w.view.camera, screen, false))
                            shown.emplace_back("creature " + cell, *r);
                    if (auto* e = slot->GetEgg())
                        if (auto r = ScreenBounds(e->GetSceneObject(), *w.view.camera, screen, false))
                            shown.emplace_back("egg " + cell, *r);
                }
                // A level that put nothing on the board would otherwise pass with no pair to
                // compare.
                ASSERT_FALSE(shown.empty()) << id.DebugOutput();
                for (const auto& [what, r] : shown)
                    for (const auto& [name, o] : occupied)
                        if (Overlap(r, o) && ++collisions <= 20)
                            ADD_FAILURE() << id.DebugOutput() << " at " << size.width << "x" << size.height << ": " << what
                                          << " " << Describe(r) << " under " << name << " " << Describe(o);
            }
        }
    }
    // This gives the full total, including pairs past the twentieth: 25 overlaps print 20
    // descriptions and then 25 here.
    EXPECT_EQ(collisions, 0);
    Engine::Device::Reset();
    std::error_code ignored;
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    std::filesystem::remove_all(folder, ignored);
}

} // namespace
