/*
 * Runs the coin display as a state machine: a start method sets up amounts, slide ends and timers
 * and picks a state, and Update then advances that state's step until it reports done. The full
 * sequence slides in, counts and slides out, while a simple state runs one step and falls back to
 * INACTIVE. A change is noticed by comparing coins, the amount shown or being counted to, with the
 * balance in progress.
 */
#include "game/coins/CoinInventory.h"

#include "game/persistence/Progress.h"

#include <cmath>

namespace Game::Coins {

CoinInventory::CoinInventory(Persistence::Progress& owner, CoinStep in, CoinStep count, CoinStep out, YSpan y)
    : progress(&owner), ySpan(y), inTimer(std::move(in)), countTimer(std::move(count)), outTimer(std::move(out))
{
}

void CoinInventory::Awake()
{
    // Starting from the saved balance keeps the first check from counting up from 0.
    coins = progress->GetCoins();
    amountText = std::to_string(coins);
    state = State::INACTIVE;
}

void CoinInventory::RestartTimers()
{
    // All three can restart together, because each timer only advances during its own step.
    inTimer.Restart();
    countTimer.Restart();
    outTimer.Restart();
}

void CoinInventory::TakeOver(std::int32_t amount)
{
    coins = amount;
    // With both ends equal, a count still running has nothing left to count through; state and
    // timers stay untouched.
    previousCoins = amount;
    amountText = std::to_string(amount);
}

void CoinInventory::AnimateIfCoinsChanged()
{
    if (alwaysShown) {
        CountIfCoinsChanged();
        return;
    }
    std::int32_t balance = progress->GetCoins();
    if (balance == coins) return;
    inPositions = {WithY(ySpan.from), anchoredPosition};
    // The slide out starts from the shown height, not the current one, because it only begins once
    // the slide in is over.
    outPositions = {WithY(ySpan.from), WithY(ySpan.to)};
    amountText = std::to_string(coins);
    previousCoins = coins;
    coins = balance;
    RestartTimers();
    state = State::SEQUENCE_IN;
}

void CoinInventory::StartAnimatingIn()
{
    amountText = std::to_string(coins);
    inPositions = {WithY(ySpan.from), anchoredPosition};
    RestartTimers();
    state = State::SIMPLE_IN;
}

void CoinInventory::StartAnimatingOut()
{
    amountText = std::to_string(coins);
    // The text is refreshed even for a display that stays in place.
    if (alwaysShown) return;
    outPositions = {anchoredPosition, WithY(ySpan.to)};
    RestartTimers();
    state = State::SIMPLE_OUT;
}

void CoinInventory::CountIfCoinsChanged()
{
    std::int32_t balance = progress->GetCoins();
    if (balance == coins) return;
    anchoredPosition = WithY(ySpan.from);
    amountText = std::to_string(coins);
    previousCoins = coins;
    coins = balance;
    if (coins > previousCoins && coinIncrease) coinIncrease();
    RestartTimers();
    state = State::SIMPLE_COUNT;
}

bool CoinInventory::SlideIn(float deltaTime)
{
    inTimer.Update(deltaTime);
    anchoredPosition = inPositions.inactive + (inPositions.active - inPositions.inactive) * inTimer.GetProgress();
    return inTimer.IsDone();
}

bool CoinInventory::Count(float deltaTime)
{
    countTimer.Update(deltaTime);
    // From 10 to 15 at progress 0.5 the amount is 12.5, shown as 12.
    float amount = static_cast<float>(previousCoins) +
                   (static_cast<float>(coins) - static_cast<float>(previousCoins)) * countTimer.GetProgress();
    // The default rounding mode sends halves to the even integer.
    amountText = std::to_string(static_cast<long long>(std::nearbyint(amount)));
    return countTimer.IsDone();
}

bool CoinInventory::SlideOut(float deltaTime)
{
    outTimer.Update(deltaTime);
    anchoredPosition = outPositions.active + (outPositions.inactive - outPositions.active) * outTimer.GetProgress();
    return outTimer.IsDone();
}

void CoinInventory::Update(float deltaTime)
{
    switch (state) {
    case State::INACTIVE:
        break;
    case State::SIMPLE_IN:
        if (SlideIn(deltaTime)) state = State::INACTIVE;
        break;
    case State::SIMPLE_COUNT:
        if (Count(deltaTime)) state = State::INACTIVE;
        break;
    case State::SIMPLE_OUT:
        if (SlideOut(deltaTime)) state = State::INACTIVE;
        break;
    case State::SEQUENCE_IN:
        if (SlideIn(deltaTime)) {
            // The sound waits until the display is in view, and a spending makes none.
            if (previousCoins < coins && coinIncrease) coinIncrease();
            state = State::SEQUENCE_COUNT;
        }
        break;
    case State::SEQUENCE_COUNT:
        if (Count(deltaTime)) state = State::SEQUENCE_OUT;
        break;
    case State::SEQUENCE_OUT:
        if (SlideOut(deltaTime)) state = State::INACTIVE;
        break;
    }
}

} // namespace Game::Coins
