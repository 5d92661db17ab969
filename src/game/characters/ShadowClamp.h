#pragma once
#include "engine/Component.h"

namespace Game::Characters {

// Keeps a creature's shadow on the board while the creature is in the air, and lets it sink when it falls.
class ShadowClamp : public Engine::Component {
public:
    // Sets the shadow's world height to min(parent's world height, 0).
    void Clamp();

protected:
    void Update(float) override { Clamp(); }
};

} // namespace Game::Characters
