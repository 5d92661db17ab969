#pragma once
#include "engine/Component.h"

namespace App::Level {
class LevelScene;
}

namespace App::Desktop {

// Until the menu screens arrive, the desktop game keeps going by itself: a completed level leads to the next
// one (and a finished pack to the next pack, then back to the first), a lost level starts again, each after a
// short pause on its result.
class DesktopFlow : public Engine::Component {
public:
    Level::LevelScene* world = nullptr;
    float resultPause = 1.6f;

protected:
    void Update(float deltaTime) override;

private:
    void NextLevel();
    float onResult_ = 0.0f;
};

} // namespace App::Desktop
