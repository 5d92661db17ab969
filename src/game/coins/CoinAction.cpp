#include "game/coins/CoinAction.h"

#include "engine/Error.h"
#include "game/coins/CoinInventory.h"
#include "game/coins/Expenditure.h"
#include "game/persistence/Progress.h"

namespace Game::Coins {

void CoinAction::Play(const std::shared_ptr<Engine::AudioClip>& clip)
{
    if (clip && expenditure->fx) expenditure->fx->PlayOneShot(clip);
}

void CoinAction::Trigger()
{
    if (expenditure == nullptr) throw Engine::ProgrammingError("Coin action has no expenditure");
    int price = cost;
    if (expenditure->progress->GetCoins() < price) {
        Play(failSound);
        if (notEnoughCoins) notEnoughCoins->ScaleToOne();
        // A notice already showing keeps its original end, as repeated delayed calls would.
        if (noticeTimeLeft <= 0.0f) noticeTimeLeft = notEnoughSeconds;
        return;
    }
    Play(successSound);
    // The display counts down from the balance being spent from, whatever it last showed.
    expenditure->coinInventory->TakeOver(expenditure->progress->GetCoins());
    expenditure->progress->SubtractCoins(price);
    expenditure->coinInventory->AnimateIfCoinsChanged();
    if (action) action();
}

void CoinAction::disableNotEnough()
{
    if (notEnoughCoins) notEnoughCoins->ScaleToZero();
}

void CoinAction::Update(float deltaTime)
{
    if (noticeTimeLeft <= 0.0f) return;
    noticeTimeLeft -= deltaTime;
    if (noticeTimeLeft <= 0.0f) {
        noticeTimeLeft = 0.0f;
        disableNotEnough();
    }
}

} // namespace Game::Coins
