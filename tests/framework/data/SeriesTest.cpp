/*
 * Checks generators that produce a stream of indices below a given count, the factory that picks
 * one by kind, and the copying contract for records. A series carries its state from call to call,
 * while the count is passed anew each time. Fixed orders are compared number by number; random
 * ones are seeded and judged by range, repeats and frequency.
 */
#include "engine/Error.h"
#include "engine/Random.h"
#include "framework/data/Duplicable.h"
#include "framework/data/series/SeriesFactory.h"
#include "framework/data/series/SeriesKinds.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace Quillon::Data::Core;

namespace {

// Moves the series on by the given number of calls, so a second use would continue where the first
// ended.
std::vector<int> Take(Series& series, int count, int calls)
{
    std::vector<int> result;
    for (int i = 0; i < calls; ++i) result.push_back(series.Next(count));
    return result;
}

TEST(SeriesTest, SequentialAndBounceOrders)
{
    struct Case {
        const char* name;
        // A function rather than a finished series, so that each case starts from fresh state.
        std::unique_ptr<Series> (*make)();
        int count;
        std::vector<int> expected;
    };
    // Bounce does not repeat its end points: with 4 the cycle is 0 1 2 3 2 1, six calls long, and
    // with 1 it stays at 0.
    const Case cases[] = {
        {"sequential 3", &Series::Sequential, 3, {0, 1, 2, 0, 1, 2, 0}},
        {"sequential 1", &Series::Sequential, 1, {0, 0, 0}},
        {"bounce 4", &Series::Bounce, 4, {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2}},
        {"bounce 3", &Series::Bounce, 3, {0, 1, 2, 1, 0, 1, 2}},
        {"bounce 2", &Series::Bounce, 2, {0, 1, 0, 1, 0}},
        {"bounce 1", &Series::Bounce, 1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto series = c.make();
        EXPECT_EQ(series->n, -1) << c.name;
        EXPECT_EQ(Take(*series, c.count, static_cast<int>(c.expected.size())), c.expected) << c.name;
        // n counts calls and is not the index: it starts at -1 and is 6 after seven calls,
        // whatever the count.
        EXPECT_EQ(series->n, static_cast<int>(c.expected.size()) - 1) << c.name;
    }
}

TEST(SeriesTest, RandomStaysInRangeAndReachesEveryIndex)
{
    Engine::Random::SeedShared(3);
    auto series = Series::Random();
    std::map<int, int> seen;
    for (int i = 0; i < 400; ++i) ++seen[series->Next(4)];
    EXPECT_EQ(seen.size(), 4u);
    // The map is sorted, so its first and last keys are the lowest and highest index drawn.
    EXPECT_EQ(seen.begin()->first, 0);
    EXPECT_EQ(seen.rbegin()->first, 3);
}

TEST(SeriesTest, RandomNoRepeatNeverRepeatsAndIsUniformOverTheOthers)
{
    // Seeded directly, so the shared random source plays no part here.
    RandomNoRepeatSeries series(42);
    int last = series.Next(4);
    std::map<int, int> seen{{last, 1}};
    for (int i = 0; i < 4000; ++i) {
        int next = series.Next(4);
        ASSERT_NE(next, last);
        ASSERT_GE(next, 0);
        ASSERT_LT(next, 4);
        ++seen[next];
        last = next;
    }
    // 4001 draws over four indices; the limit of 800 leaves room for chance but would expose a
    // clear bias.
    for (const auto& [index, times] : seen) EXPECT_GT(times, 800) << index;  // about 1000 each
}

TEST(SeriesTest, RandomNoRepeatOverTwoAlternatesAndOverOneIsZero)
{
    RandomNoRepeatSeries two(1);
    int first = two.Next(2);
    // With two indices the only one that does not repeat is the other, so the first draw fixes the
    // rest.
    for (int i = 1; i < 10; ++i) EXPECT_EQ(two.Next(2), (first + i) % 2);

    RandomNoRepeatSeries one(1);
    // With a single index a repeat cannot be avoided. The result is 0 and the remembered previous
    // index stays at -1.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(one.Next(1), 0);
    EXPECT_EQ(one.previous, -1);
}

TEST(SeriesFactoryTest, CreatesEachKindAndRejectsOthers)
{
    EXPECT_NE(dynamic_cast<SequentialSeries*>(SeriesFactory::Create(SeriesType::SEQUENTIAL).get()), nullptr);
    EXPECT_NE(dynamic_cast<BounceSeries*>(SeriesFactory::Create(SeriesType::BOUNCE).get()), nullptr);
    EXPECT_NE(dynamic_cast<RandomSeries*>(SeriesFactory::Create(SeriesType::RANDOM).get()), nullptr);
    EXPECT_NE(dynamic_cast<RandomNoRepeatSeries*>(SeriesFactory::Create(SeriesType::RANDOM_NO_REPEAT).get()), nullptr);
    try {
        SeriesFactory::Create(static_cast<SeriesType>(7));
        // FAIL records the failure and returns instead of throwing, so the handler below does not
        // swallow it.
        FAIL() << "no failure";
    } catch (const Engine::ProgrammingError& e) {
        EXPECT_STREQ(e.what(), "Invalid series type: 7");
    }
}

// Meets the concept merely by having a suitable Copy, without the Duplicable base.
struct Record {
    std::vector<int> values;
    Record Copy() const { return *this; }
};
static_assert(DuplicableRecord<Record>);
static_assert(!DuplicableRecord<int>);

class Boxed : public Duplicable<Boxed> {
public:
    explicit Boxed(int v) : value(v) {}
    // Returns by value, so the caller owns the copy even when calling through the interface.
    Boxed Copy() const override { return Boxed(value); }
    int value;
};

TEST(DuplicableTest, CopiesAreIndependent)
{
    Record original{{1, 2}};
    Record copy = original.Copy();
    copy.values.push_back(3);
    EXPECT_EQ(original.values.size(), 2u);

    Boxed box(5);
    const Duplicable<Boxed>& asInterface = box;
    EXPECT_EQ(asInterface.Copy().value, 5);
}

} // namespace
