/*
 * Places the camera for a level in two stages and repeats them when the screen or the interface
 * layout changes. First the rig is centred on the platforms and the camera is pulled back by board
 * width and screen shape; then, if the board would run under interface areas, a search slides the
 * camera up or down and pulls it back further. The second stage reads the distance the first one
 * left in the camera's local z, so the order matters. The level and the last seen areas are kept,
 * which lets Update detect a change and start over.
 */
#include "game/cameras/CameraPositioner.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/input/Device.h"
#include "framework/data/Direction.h"
#include "game/solutions/SolutionFactory.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Game::Cameras {

void CameraPositioner::PositionForLevel(const Levels::LevelBlueprint& blueprint)
{
    // Kept so that Update can frame the same board again. In that case blueprint refers to the
    // value held in level itself.
    level = blueprint;
    XMinusZExtremes extremes = PositionCameraLookAt(blueprint);
    // Also sets the camera's sideways offset back to zero, so a slide or pull-back from an earlier
    // framing does not carry over into the next search.
    SetCameraDistance(extremes.minXMinusZ, extremes.maxXMinusZ);
    FrameClearOfOccupiedAreas(blueprint);
}

namespace {

// The world boxes of what the board shows: each tile's top face, each creature or egg standing on its tile, and
// the column a pointing hand fills over the cells of the stored solution.
struct Box {
    glm::vec3 min, max;
};

std::vector<Box> ShownBoxes(const Levels::LevelBlueprint& blueprint, const BoardFraming& f)
{
    std::vector<Box> boxes;
    for (const auto& p : blueprint.platforms)
        boxes.push_back({{float(p.x) - 0.5f, 0.0f, float(p.z) - 0.5f}, {float(p.x) + 0.5f, 0.0f, float(p.z) + 0.5f}});
    // The box spans reach to both sides of the cell's centre, so a reach above 0.5 sticks out over
    // the neighbouring cells.
    auto standing = [&](float x, float z, float height, float reach) {
        boxes.push_back({{x - reach, 0.0f, z - reach}, {x + reach, height, z + reach}});
    };
    auto reachOf = [&](Characters::CharacterType type) {
        const auto found = f.reachByKind.find(type);
        return found == f.reachByKind.end() ? f.creatureReach : found->second;
    };
    for (const auto& c : blueprint.characters) standing(float(c.x), float(c.z), f.creatureHeight, reachOf(c.type));
    for (const auto& e : blueprint.eggs) standing(float(e.x), float(e.z), f.creatureHeight, f.creatureReach);
    // A pointerHeight of zero leaves the hands out. Otherwise each move of the solution reserves
    // two cells: a move at (2, 3) in direction (1, 0) gives columns over (2, 3) and (3, 3).
    if (f.pointerHeight > 0.0f) {
        if (const auto solution = Solutions::SolutionFactory::Create(blueprint.metadata.solutionString))
            for (const auto& move : solution->moves) {
                standing(float(move.x), float(move.z), f.pointerHeight, 0.5f);
                standing(float(move.x + move.direction->x), float(move.z + move.direction->z), f.pointerHeight, 0.5f);
            }
    }
    return boxes;
}

Engine::UI::Rect ScreenBounds(const Engine::Camera& camera, const Box& box, const glm::vec2& screen)
{
    // The bounds start inverted, so the first corner replaces both ends.
    Engine::UI::Rect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose min or max for x, y and z, which visits all eight
        // corners: i = 5 (binary 101) is max x, min y, max z.
        const glm::vec3 corner((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                               (i & 4) ? box.max.z : box.min.z);
        const glm::vec2 p = camera.WorldToScreenPoint(corner, screen);
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

bool Overlap(const Engine::UI::Rect& a, const Engine::UI::Rect& b)
{
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

} // namespace

void CameraPositioner::FrameClearOfOccupiedAreas(const Levels::LevelBlueprint& blueprint)
{
    // Stored before the early return below, because Update compares against it; a stale value
    // would make Update reframe the board every frame.
    lastOccupied = occupiedScreenAreas ? occupiedScreenAreas() : std::vector<Engine::UI::Rect>{};
    if (!theCamera || lastOccupied.empty()) return;
    const glm::vec2 screen(float(std::max(1, Engine::Device::ScreenWidth())), float(std::max(1, Engine::Device::ScreenHeight())));
    // Fraction to pixels: 0.01 on a screen 1000 pixels high is a 10 pixel gap, added on every side
    // of each area.
    const float margin = framing.margin * screen.y;
    std::vector<Engine::UI::Rect> occupied = lastOccupied;
    for (auto& r : occupied) {
        r.min -= glm::vec2(margin);
        r.max += glm::vec2(margin);
    }
    const std::vector<Box> boxes = ShownBoxes(blueprint, framing);
    Engine::Transform& cameraTransform = theCamera->GetTransform();
    // The camera sits at negative local z, so the negated value is the distance set by
    // SetCameraDistance, the lower limit of the search.
    const float nearest = -cameraTransform.LocalPosition().z;

    // Clear when nothing shown meets an occupied area and all of it is on screen; also reports where it shows.
    auto clear = [&](Engine::UI::Rect* bounds) {
        Engine::UI::Rect all{glm::vec2(1e9f), glm::vec2(-1e9f)};
        bool ok = true;
        // The loop does not stop at the first overlap, since the reported bounds have to cover all
        // boxes.
        for (const Box& box : boxes) {
            const Engine::UI::Rect r = ScreenBounds(*theCamera, box, screen);
            all.min = glm::min(all.min, r.min);
            all.max = glm::max(all.max, r.max);
            for (const auto& o : occupied)
                if (Overlap(r, o)) ok = false;
        }
        if (all.min.x < 0.0f || all.min.y < 0.0f || all.max.x > screen.x || all.max.y > screen.y) ok = false;
        if (bounds) *bounds = all;
        return ok;
    };
    Engine::UI::Rect spread;
    if (clear(&spread)) return;

    // The free band: below the lowest of the areas in the screen's upper half, above the highest of the rest;
    // areas off to the side of where the board spreads leave it be.
    float bandTop = 0.0f, bandBottom = screen.y;
    // On a screen 1000 high, a header ending at 120 and buttons starting at 850 leave the band 120
    // to 850. The sideways test uses the spread at the nearest distance, where the check above has
    // just measured it.
    for (const auto& o : occupied) {
        if (o.max.x <= spread.min.x || o.min.x >= spread.max.x) continue;
        if (o.Center().y < screen.y * 0.5f) bandTop = std::max(bandTop, o.max.y);
        else bandBottom = std::min(bandBottom, o.min.y);
    }
    // With no room between the areas there is nothing to search, and the camera stays where
    // SetCameraDistance put it.
    if (bandBottom <= bandTop) return;

    // Tries the board's middle at a few heights over the band, the band's centre first; pixels per world unit
    // of sideways camera travel follow from the field of view at the board's distance.
    const float pixelsPerUnit = screen.y * 0.5f / std::tan(glm::radians(theCamera->fieldOfView) * 0.5f);
    // Returns true with the camera left at the first height that is clear, or false with it at the
    // last height tried; callers rely on this side effect.
    auto placeAt = [&](float distance) {
        cameraTransform.SetLocalPosition({0.0f, 0.0f, -distance});
        Engine::UI::Rect bounds;
        clear(&bounds);
        const float spare = std::max(0.0f, (bandBottom - bandTop) - bounds.Height());
        const int steps = std::max(1, framing.verticalSteps);
        for (int k = 0; k < steps; ++k) {
            // 0, +1, -1, +2, -2, ... steps away from the centre.
            const int offset = (k + 1) / 2 * ((k % 2) ? 1 : -1);
            // The divisor keeps the tries inside the spare room: with 9 steps the offsets run from
            // -4 to 4 over 5, so 100 spare pixels move the middle by at most 40 either way.
            const float wantedMiddle = (bandTop + bandBottom) * 0.5f + spare * 0.5f * float(offset) / float(steps / 2 + 1);
            float y = 0.0f;
            // Perspective makes a single correction miss, as parts of the board lie at different
            // depths. Each pass measures again from the corrected position and closes in on the
            // wanted middle.
            for (int i = 0; i < 3; ++i) {
                cameraTransform.SetLocalPosition({0.0f, y, -distance});
                clear(&bounds);
                // Screen y grows downwards: the camera rising moves the board down the screen.
                y += (wantedMiddle - bounds.Center().y) * distance / pixelsPerUnit;
            }
            cameraTransform.SetLocalPosition({0.0f, y, -distance});
            if (clear(nullptr)) return true;
        }
        return false;
    };
    float low = nearest, high = nearest * std::max(1.0f, framing.maxPullBack);
    if (!placeAt(high)) return; // nothing clears: leave it at the farthest try
    // Bisection for the closest distance that clears. high is always a distance that worked; 14
    // halvings shrink a range of 10 to 30 to about 0.001. It relies on a board that is clear at
    // one distance staying clear further back.
    for (int i = 0; i < 14; ++i) {
        const float middle = (low + high) * 0.5f;
        if (placeAt(middle)) high = middle;
        else low = middle;
    }
    // The last try may have failed and left the camera there, so the best known distance is
    // applied again.
    placeAt(high);
}

XMinusZExtremes CameraPositioner::PositionCameraLookAt(const Levels::LevelBlueprint& blueprint)
{
    if (blueprint.platforms.empty()) Engine::Fail("Level has no platforms");
    const auto& first = blueprint.platforms.front();
    // Bounds are taken along the diagonals, d = x - z and s = x + z. Platforms (0, 0) and (3, 1)
    // give d from 0 to 2 and s from 0 to 4, so the middles are d = 1 and s = 2, and the rig goes
    // to x = 1.5, z = 0.5.
    std::int32_t minD = first.x - first.z, maxD = minD;
    std::int32_t minS = first.x + first.z, maxS = minS;
    for (const auto& p : blueprint.platforms) {
        minD = std::min(minD, p.x - p.z);
        maxD = std::max(maxD, p.x - p.z);
        minS = std::min(minS, p.x + p.z);
        maxS = std::max(maxS, p.x + p.z);
    }
    const float s = float(minS + maxS) * 0.5f;
    const float d = float(minD + maxD) * 0.5f;
    const float x = (s + d) * 0.5f;
    GetTransform().SetPosition({x, 0.0f, s - x});
    return {minD, maxD};
}

void CameraPositioner::SetCameraDistance(std::int32_t minXMinusZ, std::int32_t maxXMinusZ)
{
    // Both extremes count, hence the + 1: from -2 to 3 is a width of 6. Widths outside
    // levelWidthSpan are clamped to the nearest or farthest distance.
    const float width = float(maxXMinusZ - minXMinusZ + 1);
    const float progress = std::clamp(levelWidthSpan.GetProgress(width), 0.0f, 1.0f);
    const float distance = cameraZSpan.Interpolate(progress);
    if (theCamera)
        theCamera->GetTransform().SetLocalPosition({0.0f, 0.0f, -(distance * CalculateAspectRatioZMultiplier())});
}

float CameraPositioner::CalculateAspectRatioZMultiplier() const
{
    const float a = float(Engine::Device::ScreenWidth()) / float(std::max(1, Engine::Device::ScreenHeight()));
    // Blends from 1 at the standard aspect to the extreme multiplier and holds it beyond. With the
    // defaults, a 9:18 screen is about 0.47 of the way to 9:21, giving about 1.14.
    if (standardAspect > a) {
        const float t = std::clamp((standardAspect - a) / (standardAspect - tallExtremeAspect), 0.0f, 1.0f);
        return 1.0f + (tallExtremeZMultiplier - 1.0f) * t;
    }
    if (standardAspect < a) {
        const float t = std::clamp((a - standardAspect) / (wideExtremeAspect - standardAspect), 0.0f, 1.0f);
        return 1.0f + (wideExtremeZMultiplier - 1.0f) * t;
    }
    return 1.0f;
}

void CameraPositioner::Reset()
{
    // The stored level is kept, so the next change Update notices positions the board again.
    GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    if (theCamera) theCamera->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

namespace {

bool SameAreas(const std::vector<Engine::UI::Rect>& a, const std::vector<Engine::UI::Rect>& b)
{
    if (a.size() != b.size()) return false;
    // Areas are compared pairwise, so a changed order counts as a change. Shifts of up to half a
    // pixel are ignored, but as the stored areas stay put meanwhile, a slow drift is still noticed
    // once it adds up.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (glm::any(glm::greaterThan(glm::abs(a[i].min - b[i].min), glm::vec2(0.5f))) ||
            glm::any(glm::greaterThan(glm::abs(a[i].max - b[i].max), glm::vec2(0.5f))))
            return false;
    return true;
}

} // namespace

void CameraPositioner::Update(float /*deltaTime*/)
{
    if (!level) return;
    // A screen of another size, or buttons laid out anew, frame the board again.
    if (viewportTracker.HasChanged() || (occupiedScreenAreas && !SameAreas(occupiedScreenAreas(), lastOccupied)))
        PositionForLevel(*level);
}

} // namespace Game::Cameras
