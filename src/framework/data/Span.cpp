/*
 * Random, stepped and inverse lookups on a float range that may run downwards.
 */
#include "framework/data/Span.h"

#include "engine/Random.h"
#include "framework/data/Maths.h"

namespace Quillon::Data::Core {

float Span::Randomize() const
{
    if (from == to) return from;
    return Engine::Random::Range(Min(), Max());
}

float Span::InterpolateDiscrete(int index, int count) const
{
    // Dividing by count - 1 makes the last index reach to: with count 5, index 1 gives 0.25.
    if (count > 1) return Interpolate(static_cast<float>(index) / static_cast<float>(count - 1));
    return from;
}

float Span::GetProgress(float value) const { return Calculations::Maths::GetProgressWithinSpan(value, from, to); }

} // namespace Quillon::Data::Core
