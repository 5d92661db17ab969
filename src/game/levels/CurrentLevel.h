#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/levels/LevelId.h"

#include <cstdint>

namespace Game::Persistence {
class Progress;
}

namespace Game::Levels {

// Which level is in play, and how often it has been restarted since it became current.
class CurrentLevel : public Engine::Component {
public:
    Engine::Ref<Persistence::Progress> progress;
    Quillon::Levels::Core::LevelId id;
    std::int32_t restarts = 0;

    void ChangeTo(const Quillon::Levels::Core::LevelId& newLevelId);
    void Restarted() { restarts += 1; }
    // Makes the level in play the one progress opens next time.
    void Persist();

protected:
    void Awake() override;
};

} // namespace Game::Levels
