#pragma once
#include <string>

namespace Engine {
class Scene;
}

namespace App::Screens {

// The loading scene (data/config/screens/loading.json): drawn at once on an empty scene, the game's name and a
// little creature that grows while the scene named `next` waits its delay and is then loaded in its place.
void BuildLoadingScene(Engine::Scene& scene, const std::string& next);

} // namespace App::Screens
