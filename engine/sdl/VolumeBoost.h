#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::sdl
{

// How a volume from the game becomes what the mixer can play. The mixer's channel volume
// stops at full scale, so a volume above 1 (a one-shot played "half again as loud") cannot be
// set on a channel. Such a sound plays at full channel volume from a copy of its clip whose
// samples were multiplied by the volume beforehand; samples that would overflow saturate at
// the sample range (a loud clip clips instead of wrapping around). Volumes up to 1 play the
// clip as loaded with the channel volume scaled.
class VolumeBoost
{
public:
    static constexpr int MIXER_FULL_VOLUME = 128;
    // The most a clip is amplified; beyond this, saturation would only add distortion.
    static constexpr float MAX_GAIN = 4.0f;

    struct Split
    {
        int ChannelVolume = MIXER_FULL_VOLUME; // 0 .. MIXER_FULL_VOLUME
        float SampleGain = 1.0f;               // 1 plays the clip as loaded
    };

    // Splits a volume (0 or more; NaN and negatives are silent) into channel volume and
    // sample gain. The gain is rounded to hundredths so that boosted copies can be shared.
    [[nodiscard]] static Split ForVolume(float volume);
    // Multiplies signed 16-bit samples by gain in place, saturating.
    static void Amplify(std::int16_t* samples, std::size_t count, float gain);
};

} // namespace engine::sdl
