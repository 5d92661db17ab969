#pragma once
#include "engine/Component.h"

namespace Game::Characters {

// Everything that occupies a cell: characters and eggs. The leg animations move its scene object.
class Creature : public Engine::Component {
public:
    ~Creature() override = default;
};

} // namespace Game::Characters
