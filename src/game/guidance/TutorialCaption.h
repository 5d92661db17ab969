#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/assets/StringableAsset.h"

namespace Quillon::Assets {
class AssetText;
}

namespace Game::Guidance {

class Pointers;

// A line over the board while the tutorial pointer shows: how to move on the first move, the goal on the ones
// after it. Hidden (scaled to zero) otherwise.
class TutorialCaption : public Engine::Component {
public:
    Engine::Ref<Pointers> pointers;
    Engine::Ref<Quillon::Assets::AssetText> text;
    Quillon::Assets::StringableAssetRef firstMove; // "Swipe a creature to move it"
    Quillon::Assets::StringableAssetRef laterMoves; // "Reach every goal tile"

protected:
    void Update(float deltaTime) override;
};

} // namespace Game::Guidance
