/*
 * Turns elapsed time into a fraction that stays within 0 and 1.
 */
#include "game/coins/CoinStep.h"

#include "engine/Error.h"

namespace Game::Coins {

CoinStep::CoinStep(float stepDuration, Curve easing) : duration(stepDuration), curve(std::move(easing))
{
    // The negated comparison also catches NaN, which a test for <= 0 would let through.
    if (!(stepDuration > 0.0f)) Engine::Fail("Invalid duration: ", stepDuration);
}

float CoinStep::GetLinearProgress() const
{
    if (time <= 0.0f) return 0.0f;
    if (time >= duration) return 1.0f;
    return time / duration;
}

} // namespace Game::Coins
