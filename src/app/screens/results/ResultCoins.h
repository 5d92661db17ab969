#pragma once
#include "app/screens/ScreenKit.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>

namespace Engine {
struct Texture;
}
namespace Engine::UI {
class RectTransform;
class Text;
}
namespace Game::Audio {
class GameFx;
}
namespace Game::Coins {
class CoinInventory;
}
namespace Game::Persistence {
class Progress;
}
namespace Quillon::Particles {
class ParticleFlow;
}

namespace App::Screens {

// The round picture of a coin and of the pack emblem's disc and ring: white, tinted by the image colour.
std::shared_ptr<Engine::Texture> DiscTexture();
std::shared_ptr<Engine::Texture> RingTexture();

// Keeps its own anchored position on the centre of another rectangle, in its parent's units, so that a flow of
// particles among centred siblings can start from or fly to an element anchored anywhere on the screen.
class FollowRect : public Engine::Component {
public:
    Engine::Ref<Engine::UI::RectTransform> target;
    void Follow();

protected:
    void Start() override { Follow(); }
    void Update(float) override { Follow(); }
};

// Shows a coin display's state on its rectangle and text each frame.
class ResultCoinDisplayView : public Engine::Component {
public:
    Engine::Ref<Game::Coins::CoinInventory> inventory;
    Engine::Ref<Engine::UI::Text> amount;

protected:
    void Update(float) override;
};

// The coin display of a result screen: a coin and the balance, sliding in from above the screen when the
// balance changes. Laid out by the layout's "coinDisplay" element, which also holds its timing.
Game::Coins::CoinInventory& MakeCoinDisplay(Engine::SceneObject& parent, const ScreenLayout& layout,
                                            Game::Persistence::Progress& progress, Game::Audio::GameFx* fx);

// Coins flying from an element of the screen into its coin display (the layout's "coinFlow" element). The
// returned flow and origin marker are children of the screen; the caller makes the configuration from them.
struct CoinFlowParts {
    Quillon::Particles::ParticleFlow* flow = nullptr;
    Engine::SceneObject* origin = nullptr;
    int count = 2;
};
CoinFlowParts MakeCoinFlow(Engine::SceneObject& screen, const ScreenLayout& layout, Engine::UI::RectTransform& from,
                           Engine::UI::RectTransform& to);

} // namespace App::Screens
