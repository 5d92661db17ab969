#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace Game::Slots {

// A wall object on a cell edge; mainWallObject is the visible part that the crawling animation moves.
class Wall : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> mainWallObject;
};

} // namespace Game::Slots
