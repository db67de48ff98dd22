#include "engine/core/Random.h"

namespace engine
{

namespace
{
constexpr std::uint32_t FLOAT_STEPS = 1u << 24; // the precision of a float's mantissa
bool g_seeded = false;
} // namespace

std::mt19937& Random::Engine()
{
    static std::mt19937 engine;
    if (!g_seeded)
    {
        g_seeded = true;
        engine.seed(std::random_device{}());
    }
    return engine;
}

void Random::InitState(std::uint32_t seed)
{
    g_seeded = true;
    Engine().seed(seed);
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
