/*
 * Splits a volume into channel volume and sample gain, and applies such a gain to 16-bit samples.
 */
#include "engine/sdl/VolumeBoost.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::sdl
{

VolumeBoost::Split VolumeBoost::ForVolume(float volume)
{
    // Negated so that NaN, for which the comparison is false, ends up here too.
    if (!(volume > 0.0f))
    {
        return {0, 1.0f};
    }
    if (volume <= 1.0f)
    {
        return {static_cast<int>(std::lround(volume * static_cast<float>(MIXER_FULL_VOLUME))), 1.0f};
    }
    // 1.504 becomes 1.5, and 7 is capped to 4.
    const float gain = std::round(std::min(volume, MAX_GAIN) * 100.0f) / 100.0f;
    return {MIXER_FULL_VOLUME, gain};
}

void VolumeBoost::Amplify(std::int16_t* samples, std::size_t count, float gain)
{
    constexpr float LOWEST = std::numeric_limits<std::int16_t>::min();
    constexpr float HIGHEST = std::numeric_limits<std::int16_t>::max();
    for (std::size_t i = 0; i < count; ++i)
    {
        const float scaled = std::round(static_cast<float>(samples[i]) * gain);
        // 30000 at gain 1.5 gives 45000, stored as 32767.
        samples[i] = static_cast<std::int16_t>(std::clamp(scaled, LOWEST, HIGHEST));
    }
}

} // namespace engine::sdl
