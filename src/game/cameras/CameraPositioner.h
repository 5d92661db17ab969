#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"
#include "framework/data/Span.h"
#include "framework/ui/ViewportTracker.h"
#include "game/levels/LevelBlueprint.h"

#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Game::Cameras {

// How the board keeps clear of the screen's buttons and labels. The distance above is the closest the camera
// comes; when the board seen from there would run under an occupied area, the camera slides up or down in its
// own plane and pulls back just as far as it takes to clear them.
struct BoardFraming {
    // What the board shows above a cell, in world units: creatures and eggs stand up to creatureHeight over their
    // tile, the hint and tutorial hands reach pointerHeight over the cells of the stored solution.
    float creatureHeight = 0.8f;
    // How far a creature reaches from its cell's centre across the board; kinds with long legs or feelers reach
    // further.
    float creatureReach = 0.6f;
    std::map<Characters::CharacterType, float> reachByKind;
    float pointerHeight = 1.0f;
    // Gap kept between the board and an occupied area, as a fraction of the screen height.
    float margin = 0.01f;
    // The farthest pull-back, as a multiple of the distance the board's width asks for.
    float maxPullBack = 3.0f;
    // Vertical positions tried for the board's middle, spread over the free band between header and bottom row.
    int verticalSteps = 9;
};

// The smallest and largest x - z over a board's platforms: its width as the camera sees it.
struct XMinusZExtremes {
    std::int32_t minXMinusZ = 0;
    std::int32_t maxXMinusZ = 0;
};

// Sits on the camera rig (rotated to look down on the board; the camera is its child). Centres the rig over a
// board and pulls the camera back along the rig's local z by the board's width and the screen's shape, again
// whenever the screen size changes.
class CameraPositioner : public Engine::Component {
public:
    Engine::Camera* theCamera = nullptr;
    Quillon::Data::Core::Span levelWidthSpan{3.0f, 9.0f};
    Quillon::Data::Core::Span cameraZSpan{7.0f, 16.0f};
    float standardAspect = 9.0f / 16.0f;
    float tallExtremeAspect = 9.0f / 21.0f;
    float tallExtremeZMultiplier = 1.3f;
    float wideExtremeAspect = 16.0f / 9.0f;
    float wideExtremeZMultiplier = 0.7f;

    // The blueprint last positioned for (empty before the first level).
    BoardFraming framing;
    // The screen rectangles (pixels, top left origin) the interface keeps for itself; none when empty.
    std::function<std::vector<Engine::UI::Rect>()> occupiedScreenAreas;

    std::optional<Levels::LevelBlueprint> level;
    Quillon::UI::Core::ViewportTracker viewportTracker;

    void PositionForLevel(const Levels::LevelBlueprint& blueprint);
    // Puts the rig over the centre of the platforms' diagonal bounding box and reports the x - z extremes.
    XMinusZExtremes PositionCameraLookAt(const Levels::LevelBlueprint& blueprint);
    void SetCameraDistance(std::int32_t minXMinusZ, std::int32_t maxXMinusZ);
    float CalculateAspectRatioZMultiplier() const;
    // Moves the camera in its own plane and back from the board until what the board shows is clear of the
    // occupied areas; leaves it where it is when nothing is in the way.
    void FrameClearOfOccupiedAreas(const Levels::LevelBlueprint& blueprint);
    // Rig at the origin and camera at the rig (an authoring aid).
    void Reset();

protected:
    void Update(float deltaTime) override;

private:
    std::vector<Engine::UI::Rect> lastOccupied;
};

} // namespace Game::Cameras
