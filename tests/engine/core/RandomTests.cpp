/*
 * Checks the bounds and the repeatability of the shared random source, seeding it with fixed
 * numbers so that each execution draws the same values.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

TEST(RandomTests, IntegerRangeExcludesItsUpperBound)
{
    engine::Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
    {
        seen.insert(engine::Random::Range(0, 3));
    }
    // Comparing whole sets checks two things at once: 3 is never drawn, and 0, 1 and 2 all are.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(engine::Random::Range(5, 5), 5) << "an empty range gives its lower bound";
}

TEST(RandomTests, FloatRangeStaysInsideBothBounds)
{
    engine::Random::InitState(7);
    for (int i = 0; i < 2000; ++i)
    {
        const float v = engine::Random::Range(2.0f, 4.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 4.0f);
    }
    EXPECT_EQ(engine::Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomTests, SameSeedRepeatsTheSequence)
{
    engine::Random::InitState(42);
    const int a = engine::Random::Range(0, 1000000);
    const auto seedA = engine::Random::NextSeed();
    engine::Random::InitState(42);
    // The calls must come in the same order as in the first round, since each draw may move the
    // source on.
    EXPECT_EQ(engine::Random::Range(0, 1000000), a);
    EXPECT_EQ(engine::Random::NextSeed(), seedA);
}

} // namespace
