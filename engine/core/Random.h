#pragma once

#include <cstdint>
#include <random>

namespace engine
{

// The runtime's random source, one per runtime. Seeded once per run (the --seed flag); every
// generator the game makes takes its seed from here, so a seeded run repeats itself.
class Random
{
public:
    // Seeds the current runtime's source (while no runtime runs, the stand-in of RunLocal.h).
    static void InitState(std::uint32_t seed);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive], both ends reachable.
    [[nodiscard]] static float Range(float minInclusive, float maxInclusive);
    // A fresh seed for a generator of its own.
    [[nodiscard]] static std::uint32_t NextSeed();

private:
    static std::mt19937& Engine();
};

} // namespace engine
