#pragma once
#include "engine/Ref.h"
#include "engine/SceneObject.h"

#include <vector>

namespace Quillon::Data::Core {

// A list of scene objects, so that configuration can hold a list of lists (e.g. the texts of each page).
struct SceneObjectGroup {
    std::vector<Engine::Ref<Engine::SceneObject>> values;
};

} // namespace Quillon::Data::Core
