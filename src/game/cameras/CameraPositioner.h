#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"
#include "framework/data/Span.h"
#include "framework/ui/ViewportTracker.h"
#include "game/levels/LevelBlueprint.h"

#include <cstdint>
#include <optional>

namespace Game::Cameras {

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
    std::optional<Levels::LevelBlueprint> level;
    Quillon::UI::Core::ViewportTracker viewportTracker;

    void PositionForLevel(const Levels::LevelBlueprint& blueprint);
    // Puts the rig over the centre of the platforms' diagonal bounding box and reports the x - z extremes.
    XMinusZExtremes PositionCameraLookAt(const Levels::LevelBlueprint& blueprint);
    void SetCameraDistance(std::int32_t minXMinusZ, std::int32_t maxXMinusZ);
    float CalculateAspectRatioZMultiplier() const;
    // Rig at the origin and camera at the rig (an authoring aid).
    void Reset();

protected:
    void Update(float deltaTime) override;
};

} // namespace Game::Cameras
