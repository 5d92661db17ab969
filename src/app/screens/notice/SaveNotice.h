#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "framework/assets/AssetText.h"

#include <string>

namespace Game::Persistence {
class Progress;
}

namespace App::Screens {

// A strip over the game that tells the player their progress is not being kept while saves fail (a read-only,
// missing or full data folder, or one that another copy of the game holds), and goes away once a save works
// again. It takes no pointer input, so play goes
// on underneath it.
class SaveNotice : public Engine::Component {
public:
    static constexpr const char* RESOURCE = "config/screens/notice.json";

    Engine::Ref<Game::Persistence::Progress> progress;
    Engine::Ref<Engine::SceneObject> panel;
    Engine::Ref<Quillon::Assets::AssetText> label;
    Quillon::Assets::StringableAssetRef failingText; // saves fail (the folder or the disk)
    Quillon::Assets::StringableAssetRef busyText;    // another copy of the game holds the folder

    std::string failingKey, busyKey, keptAsideKey;
    // Progress files that could not be read, or a record that was repaired, were kept aside at start: the player
    // is told where for a while (unless saving fails, which says more).
    Engine::Ref<Engine::SceneObject> keptAsideLabel;
    float keptAsideSecondsLeft = 0.0f;

    // The text key showing, or empty while the notice is hidden.
    std::string Showing() const;

protected:
    void Update(float deltaTime) override;
};

// Builds the notice as the last child of the canvas, hidden until it is needed.
SaveNotice* AddSaveNotice(Engine::SceneObject& canvas, Game::Persistence::Progress* progress);

} // namespace App::Screens
