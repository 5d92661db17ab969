/*
 * Destroys the owning object on Awake unless the device's platform is listed, so an empty list
 * removes it everywhere.
 */
#include "framework/ui/PlatformSpecific.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"

#include <algorithm>

namespace Quillon::UI::Core {

void PlatformSpecific::Awake()
{
    if (std::find(platforms.begin(), platforms.end(), Engine::Device::Platform()) == platforms.end())
        GetScene().Destroy(&GetSceneObject(), Engine::DestroyMode::SAFE);
}

} // namespace Quillon::UI::Core
