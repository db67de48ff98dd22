#include "engine/core/Random.h"

#include "engine/core/RunLocal.h"

namespace engine
{

namespace
{
constexpr std::uint32_t FLOAT_STEPS = 1u << 24; // the precision of a float's mantissa

// The random source of one run, so that a new runtime never goes on from the numbers of the last
// one. A run that is given no seed draws one from the system the first time it needs a number;
// code that runs while no runtime exists (unit tests of plain classes) shares one stand-in.
struct RandomState
{
    std::mt19937 Engine;
    bool Seeded = false;
};
} // namespace

std::mt19937& Random::Engine()
{
    RandomState& state = RunLocal<RandomState, OutsideRun::StandIn>();
    if (!state.Seeded)
    {
        state.Seeded = true;
        state.Engine.seed(std::random_device{}());
    }
    return state.Engine;
}

void Random::InitState(std::uint32_t seed)
{
    RandomState& state = RunLocal<RandomState, OutsideRun::StandIn>();
    state.Seeded = true;
    state.Engine.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive)
    {
        return minInclusive;
    }
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(Engine());
}

float Random::Range(float minInclusive, float maxInclusive)
{
    std::uniform_int_distribution<std::uint32_t> distribution(0, FLOAT_STEPS);
    const std::uint32_t step = distribution(Engine());
    if (step == FLOAT_STEPS)
    {
        return maxInclusive;
    }
    const float t = static_cast<float>(step) / static_cast<float>(FLOAT_STEPS);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

std::uint32_t Random::NextSeed() { return Engine()(); }

} // namespace engine
