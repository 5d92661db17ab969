#include "framework/ui/DelayedSceneLoader.h"

#include "engine/ui/SceneLoader.h"

namespace Quillon::UI::Core {

// At start rather than at wake-up, so a delay set just after the component was added still counts.
void DelayedSceneLoader::Start() { countdownTimer.emplace(delay); }

void DelayedSceneLoader::Update(float deltaTime)
{
    // Once asked, only the main loop has anything left to do: it checks the request between frames.
    if (loadingScene) return;
    countdownTimer->Update(deltaTime);
    if (!countdownTimer->IsDone()) return;
    loadingScene = true;
    operation = Engine::SceneLoader::LoadAsync(GetScene(), sceneToLoad);
}

} // namespace Quillon::UI::Core
