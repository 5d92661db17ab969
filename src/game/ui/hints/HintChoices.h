#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine::Services {
class RewardedVideo;
}
namespace Quillon::Items {
class RegenerationTimer;
}
namespace Quillon::UI::Core {
class TransitionButton;
}
namespace Game::Coins {
class CoinInventory;
}

namespace Game::UI::Hints {

// The fold-out choices of the hint button: a hint for coins and a free (video) hint, with the refill countdown
// of the free hints under the video choice. The coin display slides in with them, so the price can be weighed
// against the balance.
class HintChoices : public Engine::Component {
public:
    Engine::Ref<Quillon::UI::Core::TransitionButton> coinButton;
    Engine::Ref<Quillon::UI::Core::TransitionButton> videoButton;
    Engine::Ref<Quillon::Items::RegenerationTimer> videoHintTimer;
    const Engine::Services::RewardedVideo* rewardedVideo = nullptr;
    Engine::Ref<Coins::CoinInventory> coinInventory;

    void ToggleAnimating();
    void Hide();
    void HighlightVideoHintTimer();
    bool IsVisible() const { return visible; }

private:
    bool visible = false;
};

} // namespace Game::UI::Hints
