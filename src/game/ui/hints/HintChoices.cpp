#include "game/ui/hints/HintChoices.h"

#include "engine/services/RewardedVideo.h"
#include "framework/items/RegenerationTimer.h"
#include "framework/ui/TransitionButton.h"
#include "game/coins/CoinInventory.h"
#include "game/persistence/Progress.h"

namespace Game::UI::Hints {

using Coins::CoinInventory;

namespace {
bool Sequencing(const CoinInventory& display)
{
    const auto state = display.GetState();
    return state == CoinInventory::State::SEQUENCE_IN || state == CoinInventory::State::SEQUENCE_COUNT ||
           state == CoinInventory::State::SEQUENCE_OUT;
}
} // namespace

void HintChoices::ToggleAnimating()
{
    // Hide sends the coin display away only while the choices count as open.
    if (visible) {
        Hide();
        return;
    }
    visible = true;
    if (auto* coin = coinButton.Get()) coin->ShowAnimating();
    if (auto* video = videoButton.Get()) video->SetVisibleAnimating(rewardedVideo && rewardedVideo->IsVideoAvailable());
    if (auto* timer = videoHintTimer.Get()) timer->Refresh();
    if (auto* display = coinInventory.Get(); display && !Sequencing(*display)) {
        // Coins earned since the display last looked (a level completed meanwhile) are counted up in view.
        if (display->progress && display->progress->GetCoins() != display->Coins()) display->CountIfCoinsChanged();
        else display->StartAnimatingIn();
    }
}

void HintChoices::Hide()
{
    if (auto* coin = coinButton.Get()) coin->HideAnimating();
    // The video choice goes with the coin choice: nothing else would ever fold it away.
    if (auto* video = videoButton.Get()) video->HideAnimating();
    // A spending just started the display's own in-count-out run; it leaves by itself.
    if (auto* display = coinInventory.Get(); display && visible && !Sequencing(*display)) display->StartAnimatingOut();
    visible = false;
}

void HintChoices::HighlightVideoHintTimer()
{
    if (auto* timer = videoHintTimer.Get()) timer->Highlight();
}

} // namespace Game::UI::Hints
