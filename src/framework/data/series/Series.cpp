/*
 * Implements the index orders and the factory that picks one by type. Sequential and bounce
 * compute the index from the call number alone; the random kinds ignore it and advance their own
 * generator.
 */
#include "framework/data/series/Series.h"

#include "engine/Error.h"
#include "framework/data/series/SeriesFactory.h"
#include "framework/data/series/SeriesKinds.h"

#include <limits>

namespace Quillon::Data::Core {
namespace {
std::uint64_t SeedFromShared()
{
    return static_cast<std::uint64_t>(Engine::Random::Range(0, std::numeric_limits<int>::max()));
}
} // namespace

std::unique_ptr<Series> Series::Sequential() { return std::make_unique<SequentialSeries>(); }
std::unique_ptr<Series> Series::Bounce() { return std::make_unique<BounceSeries>(); }
std::unique_ptr<Series> Series::Random() { return std::make_unique<RandomSeries>(); }
std::unique_ptr<Series> Series::RandomNoRepeat() { return std::make_unique<RandomNoRepeatSeries>(); }

int BounceSeries::ForN(int count, int n)
{
    // One element would make the period 0 and the modulo below divide by zero.
    if (count <= 2) return n % count;
    int period = 2 * count - 2;
    int m = n % period;
    // The second half mirrors back: with count 4 the period is 6, so n = 4 gives 6 - 4 = 2.
    return m < count ? m : period - m;
}

RandomSeries::RandomSeries() : random(SeedFromShared()) {}

int RandomSeries::ForN(int count, int /*n*/) { return random.Range(0, count); }

RandomNoRepeatSeries::RandomNoRepeatSeries() : random(SeedFromShared()) {}

int RandomNoRepeatSeries::ForN(int count, int /*n*/)
{
    if (count == 1) return 0;
    int r = previous >= 0 ? random.Range(0, count - 1) : random.Range(0, count);
    // The draw left out the last index, which now stands in for the repeat: with count 4 and
    // previous 1, a draw of 0, 1 or 2 becomes 0, 3 or 2, all equally likely.
    if (r == previous) r = count - 1;
    previous = r;
    return r;
}

std::unique_ptr<Series> SeriesFactory::Create(SeriesType type)
{
    switch (type) {
    case SeriesType::SEQUENTIAL: return Series::Sequential();
    case SeriesType::BOUNCE: return Series::Bounce();
    case SeriesType::RANDOM: return Series::Random();
    case SeriesType::RANDOM_NO_REPEAT: return Series::RandomNoRepeat();
    }
    Engine::Fail("Invalid series type: ", static_cast<int>(type));
}

} // namespace Quillon::Data::Core
