#pragma once
#include "app/screens/ScreenKit.h"
#include "engine/Component.h"
#include "engine/Ref.h"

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

namespace App::Screens {

// Hands the coin display's plain state (where it stands, what it reads) to its rectangle and text each frame.
class CoinDisplayView : public Engine::Component {
public:
    Engine::Ref<Game::Coins::CoinInventory> inventory;
    Engine::Ref<Engine::UI::RectTransform> rect;
    Engine::Ref<Engine::UI::Text> amount;

protected:
    void Update(float deltaTime) override;
};

// What the builder made: the display's own object (named "CoinInventory"), its component and its amount text.
struct CoinDisplay {
    Engine::SceneObject* object = nullptr;
    Game::Coins::CoinInventory* inventory = nullptr;
    Engine::UI::Text* amount = nullptr;
};

// The coin display of a screen, for every screen that shows the balance: a panel with a coin and the amount,
// laid out by `element` of the screen's layout file. Besides the kit's members the element takes
//   "shownY":  the vertical anchored position when the display is in view (default: its "position" y)
//   "hiddenY": where it slides away to (default: far above the top edge)
//   "startShown": true to rest in view (the default rests hidden and slides in on a change)
//   "coin", "amount": entries placing the coin mark and the amount inside the panel.
// Its timing (slide in, count, slide out) comes from config/hints.json "coinDisplay". The clip coinIncrease
// plays through `fx` when the balance goes up.
CoinDisplay BuildCoinDisplay(Engine::SceneObject& parent, const ScreenLayout& layout, const Engine::Json& element,
                             Game::Persistence::Progress& progress, Game::Audio::GameFx* fx);

} // namespace App::Screens
