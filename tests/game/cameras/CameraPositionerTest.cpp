/*
 * Checks where the camera goes for a given board and screen. The rig moves to the centre of the
 * platforms, measured along the diagonals x + z and x - z, and the camera, a child of the rig,
 * backs away along its local z by a distance that grows with the board's width and is multiplied
 * by a factor for the screen's aspect. Further tests cover repositioning after a resize, the
 * reset, and moving the board clear of occupied screen areas. The fixture's round settings let
 * each expected distance be worked out by hand.
 */
#include "engine/Scene.h"
#include "engine/input/Device.h"
#include "engine/render/Camera.h"
#include "game/cameras/CameraPositioner.h"

#include <glm/glm.hpp>

#include <gtest/gtest.h>

using Game::Cameras::CameraPositioner;
using Game::Levels::LevelBlueprint;
using Game::Levels::PlatformBlueprint;

namespace {

LevelBlueprint Board(std::vector<PlatformBlueprint> platforms) { return LevelBlueprint(platforms, {}, {}, {}, {}); }

class Rig : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This ratio is 0.5625, not the standard 0.5, so tests that check a distance for a board
        // set their own screen first.
        Engine::Device::SetScreenSize(900, 1600);
        Engine::SceneObject* rig = scene.CreateObject("Rig");
        positioner = rig->AddComponent<CameraPositioner>();
        camera = scene.CreateObject("Camera", rig)->AddComponent<Engine::Camera>();
        positioner->theCamera = camera;
        // Widths from 3 to 7 map linearly to distances from 10 to 20. The factor is 1 at aspect
        // 0.5 and moves towards 2 at 0.25 and towards 0.5 at 1.5; beyond either end it stays put.
        positioner->levelWidthSpan = {3.0f, 7.0f};
        positioner->cameraZSpan = {10.0f, 20.0f};
        positioner->standardAspect = 0.5f;
        positioner->tallExtremeAspect = 0.25f;
        positioner->tallExtremeZMultiplier = 2.0f;
        positioner->wideExtremeAspect = 1.5f;
        positioner->wideExtremeZMultiplier = 0.5f;
    }
    // The screen size is global state and would otherwise leak into later tests.
    void TearDown() override { Engine::Device::Reset(); }

    glm::vec3 RigPosition() const { return positioner->GetTransform().Position(); }
    // Local to the rig, so this is the distance from the board's centre, negative because the
    // camera sits behind it.
    float CameraZ() const { return camera->GetTransform().LocalPosition().z; }

    Engine::Scene scene;
    CameraPositioner* positioner = nullptr;
    Engine::Camera* camera = nullptr;
};

TEST_F(Rig, OneRowAlongXCentresOnTheMiddleCellAndPassesItsWidth)
{
    Engine::Device::SetScreenSize(500, 1000); // the standard aspect: multiplier 1
    auto extremes = positioner->PositionCameraLookAt(Board({{1, 1, false}, {2, 1, false}, {3, 1, false}}));
    // The cells have x - z of 0, 1 and 2. The width is the last minus the first plus one, here 3.
    EXPECT_EQ(extremes.minXMinusZ, 0);
    EXPECT_EQ(extremes.maxXMinusZ, 2);
    // With s = x + z from 2 to 4 and d = x - z from 0 to 2, the centre is s 3, d 1, which gives x
    // = (s + d) / 2 = 2 and z = (s - d) / 2 = 1.
    EXPECT_NEAR(glm::distance(RigPosition(), glm::vec3(2, 0, 1)), 0.0f, 1e-5f);

    positioner->PositionForLevel(Board({{1, 1, false}, {2, 1, false}, {3, 1, false}}));
    EXPECT_FLOAT_EQ(CameraZ(), -10.0f); // width 3 is the span's start
}

TEST_F(Rig, RigIsTheCentreOfTheDiagonalBoundingBoxOfPlatformsOnly)
{
    // An L shape: s from 2 to 4, d from -2 to 2; measured along the diagonals its centre is not the middle of
    // its x/z box (2, 2).
    positioner->PositionCameraLookAt(Board({{1, 1, false}, {1, 3, false}, {3, 1, false}, {1, 2, false}}));
    EXPECT_NEAR(glm::distance(RigPosition(), glm::vec3(1.5f, 0, 1.5f)), 0.0f, 1e-5f);
}

// A screen size, the range of x - z that the board covers, and the local z expected of the camera.
struct DistanceCase {
    int width, height;
    int minD, maxD;
    float expectedZ;
};

class Distance : public Rig, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(Distance, FollowsTheBoardWidthAndTheScreenShape)
{
    const DistanceCase& c = GetParam();
    Engine::Device::SetScreenSize(c.width, c.height);
    // Takes the range directly, so no board is needed and the rig's position plays no part.
    positioner->SetCameraDistance(c.minD, c.maxD);
    EXPECT_NEAR(CameraZ(), c.expectedZ, 1e-4f);
}

// The first three cases keep the standard aspect and vary the width; the others keep width 3, a
// base distance of 10, and vary the aspect. For example 375/1000 is 0.375, halfway from 0.5 to
// 0.25, so the factor is 1.5 and the distance 15; 1000/1000 is halfway from 0.5 to 1.5, factor
// 0.75, distance 7.5.
INSTANTIATE_TEST_SUITE_P(Cases, Distance,
                         ::testing::Values(DistanceCase{500, 1000, 0, 4, -15.0f}, // width 5: halfway
                                           DistanceCase{500, 1000, -5, 5, -20.0f}, // beyond the span: clamped
                                           DistanceCase{500, 1000, 0, 0, -10.0f},  // below it: clamped
                                           DistanceCase{375, 1000, 0, 2, -15.0f},  // halfway to the tall extreme
                                           DistanceCase{200, 1000, 0, 2, -20.0f},  // past it
                                           DistanceCase{1000, 1000, 0, 2, -7.5f},  // halfway to the wide extreme
                                           DistanceCase{3000, 1000, 0, 2, -5.0f})); // past it

TEST_F(Rig, ScreenResizeRepositionsForTheSameBoardButNotBeforeTheFirst)
{
    scene.Update(0.016f);
    Engine::Device::SetScreenSize(500, 1000);
    scene.Update(0.016f);
    // Without a board there is nothing to frame, so the resize leaves the camera where it was
    // created.
    EXPECT_FLOAT_EQ(CameraZ(), 0.0f);
    EXPECT_FALSE(positioner->level.has_value());

    positioner->PositionForLevel(Board({{1, 1, false}, {2, 1, false}, {3, 1, false}}));
    EXPECT_FLOAT_EQ(CameraZ(), -10.0f);
    // Aspect 0.25 is the tall extreme, which doubles the distance of 10. The positioner notices
    // the new size during the update and uses the board it remembered.
    Engine::Device::SetScreenSize(250, 1000);
    scene.Update(0.016f);
    EXPECT_FLOAT_EQ(CameraZ(), -20.0f);
    EXPECT_NEAR(glm::distance(RigPosition(), glm::vec3(2, 0, 1)), 0.0f, 1e-5f);
}

TEST_F(Rig, ResetPutsRigAndCameraAtTheOrigin)
{
    // This board puts the rig at (2.5, 0, 1.5) and the camera off its origin, so the zeros below
    // can only come from the reset.
    positioner->PositionForLevel(Board({{1, 1, false}, {4, 2, false}}));
    positioner->Reset();
    EXPECT_EQ(RigPosition(), glm::vec3(0.0f));
    EXPECT_EQ(camera->GetTransform().LocalPosition(), glm::vec3(0.0f));
}

} // namespace

namespace {

// The screen rectangles of the board's tile tops as the camera sees them now.
std::vector<Engine::UI::Rect> TileRects(const Engine::Camera& camera, const LevelBlueprint& board)
{
    std::vector<Engine::UI::Rect> rects;
    for (const auto& p : board.platforms) {
        // Starts inside out, so the first corner replaces both ends.
        Engine::UI::Rect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
        // Cells are one unit wide and centred on whole coordinates, hence half a unit each way.
        for (const glm::vec2 corner : {glm::vec2(-0.5f, -0.5f), glm::vec2(0.5f, -0.5f), glm::vec2(-0.5f, 0.5f), glm::vec2(0.5f, 0.5f)}) {
            const glm::vec2 s = camera.WorldToScreenPoint({float(p.x) + corner.x, 0.0f, float(p.z) + corner.y},
                                                          Engine::Device::ScreenSize());
            r.min = glm::min(r.min, s);
            r.max = glm::max(r.max, s);
        }
        rects.push_back(r);
    }
    return rects;
}

} // namespace

TEST_F(Rig, TheBoardStaysWhereTheWidthPutsItUnlessItRunsUnderAnOccupiedArea)
{
    Engine::Device::SetScreenSize(500, 1000);
    // The camera inherits this turn as a child of the rig; with it the tiles spread over the
    // height of the screen.
    positioner->GetTransform().SetEulerAngles({50.0f, 45.0f, 0.0f}); // looking down on the board, as in play
    const LevelBlueprint board = Board({{1, 1, false}, {2, 1, false}, {1, 2, false}, {2, 2, false}});
    positioner->framing.pointerHeight = 0.0f;

    // Areas well away from the board change nothing.
    positioner->occupiedScreenAreas = [] { return std::vector<Engine::UI::Rect>{{{0, 0}, {500, 20}}}; };
    positioner->PositionForLevel(board);
    // The four cells have x - z from -1 to 1, width 3, so -10 is what the width alone asks for. A
    // local y of 0 shows that the camera did not slide either.
    EXPECT_FLOAT_EQ(CameraZ(), -10.0f);
    EXPECT_FLOAT_EQ(camera->GetTransform().LocalPosition().y, 0.0f);

    // A bar across the screen just below its middle, where the board shows: the camera slides and pulls back until the
    // tiles are clear of it, and never comes closer than the width asks.
    const std::vector<Engine::UI::Rect> bar = {{{0, 520}, {500, 600}}, {{0, 0}, {500, 40}}};
    // Measured with the camera as the first positioning left it. If the tiles were clear already,
    // the checks after the second one would prove nothing.
    bool overlapsBefore = false;
    for (const auto& r : TileRects(*camera, board)) overlapsBefore |= r.max.y > bar[0].min.y && r.min.y < bar[0].max.y;
    ASSERT_TRUE(overlapsBefore) << "the fixture must put the board under the bar";
    positioner->occupiedScreenAreas = [bar] { return bar; };
    positioner->PositionForLevel(board);
    // The distance is negative, so less or equal means as far or farther away.
    EXPECT_LE(CameraZ(), -10.0f);
    for (const auto& r : TileRects(*camera, board)) {
        // Screen y grows downwards: a tile has to lie wholly above or wholly below the bar, and
        // touching its edge is allowed. The next check keeps tiles from escaping into the strip at
        // the top.
        EXPECT_TRUE(r.max.y <= bar[0].min.y || r.min.y >= bar[0].max.y) << r.min.y << ".." << r.max.y;
        EXPECT_GE(r.min.y, bar[1].max.y);
    }
}
