#include "game/cameras/CameraPositioner.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/input/Device.h"

#include <algorithm>

namespace Game::Cameras {

void CameraPositioner::PositionForLevel(const Levels::LevelBlueprint& blueprint)
{
    level = blueprint;
    XMinusZExtremes extremes = PositionCameraLookAt(blueprint);
    SetCameraDistance(extremes.minXMinusZ, extremes.maxXMinusZ);
}

XMinusZExtremes CameraPositioner::PositionCameraLookAt(const Levels::LevelBlueprint& blueprint)
{
    if (blueprint.platforms.empty()) Engine::Fail("Level has no platforms");
    const auto& first = blueprint.platforms.front();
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
    const float width = float(maxXMinusZ - minXMinusZ + 1);
    const float progress = std::clamp(levelWidthSpan.GetProgress(width), 0.0f, 1.0f);
    const float distance = cameraZSpan.Interpolate(progress);
    if (theCamera)
        theCamera->GetTransform().SetLocalPosition({0.0f, 0.0f, -(distance * CalculateAspectRatioZMultiplier())});
}

float CameraPositioner::CalculateAspectRatioZMultiplier() const
{
    const float a = float(Engine::Device::ScreenWidth()) / float(std::max(1, Engine::Device::ScreenHeight()));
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
    GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    if (theCamera) theCamera->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void CameraPositioner::Update(float /*deltaTime*/)
{
    if (viewportTracker.HasChanged() && level) PositionForLevel(*level);
}

} // namespace Game::Cameras
