#pragma once
#include "engine/Error.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "framework/data/Direction.h"

namespace Quillon::Data::Spatial {

// One (weak) reference to a scene object per direction; any may be empty. Does not own what it refers to.
struct Neighbors {
    Engine::Ref<Engine::SceneObject> north;
    Engine::Ref<Engine::SceneObject> west;
    Engine::Ref<Engine::SceneObject> east;
    Engine::Ref<Engine::SceneObject> south;

    // The object stored under the direction, or nullptr.
    Engine::SceneObject* GetForDirectionOrNull(const Direction& direction) const;
    // Stores the object (nullptr clears it); a direction matching none of the four fails.
    void SetForDirection(const Direction& direction, Engine::SceneObject* value);
    // The direction under which the object is stored (first of north, west, east, south), or nullptr; also
    // nullptr for an empty or destroyed object.
    const Direction* GetDirectionOfOrNull(const Engine::SceneObject* value) const;
    const Direction* GetDirectionOfOrNull(const Engine::Ref<Engine::SceneObject>& value) const
    {
        return GetDirectionOfOrNull(value.Get());
    }

    // "Invalid DirectionVector supplied: x, z"
    static Engine::ProgrammingError InvalidDirectionException(const Direction& direction);
};

} // namespace Quillon::Data::Spatial
