#pragma once
#include "engine/Component.h"
#include "framework/timers/CountdownTimer.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class SceneLoadOperation;
}

namespace Quillon::UI::Core {

// Waits a fixed delay, then asks for the named scene once; the main loop swaps the scene when it is ready.
class DelayedSceneLoader : public Engine::Component {
public:
    std::string sceneToLoad;
    float delay = 0.0f;

    bool IsLoadingScene() const { return loadingScene; }
    // The load in flight; none before the delay has run out.
    const std::shared_ptr<const Engine::SceneLoadOperation>& Operation() const { return operation; }

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    std::optional<Timers::CountdownTimer> countdownTimer;
    bool loadingScene = false;
    std::shared_ptr<const Engine::SceneLoadOperation> operation;
};

} // namespace Quillon::UI::Core
