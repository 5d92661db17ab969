#pragma once
#include "engine/Component.h"

namespace App::Level {
class LevelScene;
}

namespace App::Desktop {

// The keys of the game screen until the shortcuts component takes them over: Ctrl+Z or Backspace undo, R
// restarts, H asks for a hint. The result screens lead on by their own buttons.
class DesktopFlow : public Engine::Component {
public:
    Level::LevelScene* world = nullptr;

protected:
    void Update(float deltaTime) override;
};

} // namespace App::Desktop
