#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Quillon::UI::Core {

// Makes the items of a scrolling list; the screen supplies the kind.
class ItemInstantiator : public Engine::Component {
public:
    // The list's content, under which items are created.
    Engine::Ref<Engine::SceneObject> parent;

    // A new object with a rectangle under parent.
    virtual Engine::SceneObject* Instantiate(int index) = 0;
};

} // namespace Quillon::UI::Core
