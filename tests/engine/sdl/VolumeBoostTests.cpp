/*
 * Checks how a requested volume is split into a mixer channel volume of 0 to 128 and a gain on the
 * samples, and how that gain is applied to 16-bit samples. The table pins each half of the split;
 * the last test multiplies the halves to check the loudness they give together.
 */
#include "engine/sdl/VolumeBoost.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{

using engine::sdl::VolumeBoost;

struct SplitRow
{
    float Volume;
    int ChannelVolume;
    float SampleGain;
};

class VolumeSplitTests : public ::testing::TestWithParam<SplitRow>
{
};

TEST_P(VolumeSplitTests, VolumeBecomesChannelVolumeAndGain)
{
    const auto split = VolumeBoost::ForVolume(GetParam().Volume);
    EXPECT_EQ(split.ChannelVolume, GetParam().ChannelVolume) << "volume " << GetParam().Volume;
    EXPECT_FLOAT_EQ(split.SampleGain, GetParam().SampleGain) << "volume " << GetParam().Volume;
}

// Up to 1 the channel does all the work: 0.25 * 128 = 32 with gain 1. Above 1 the channel stays at
// 128 and the gain carries the rest, held at MAX_GAIN for 10. A volume of 1.004 still gives gain
// 1; a negative volume and NaN give channel volume 0.
INSTANTIATE_TEST_SUITE_P(
    Volumes, VolumeSplitTests,
    ::testing::Values(SplitRow{0.0f, 0, 1.0f}, SplitRow{0.25f, 32, 1.0f}, SplitRow{0.5f, 64, 1.0f},
                      SplitRow{1.0f, 128, 1.0f}, SplitRow{1.5f, 128, 1.5f}, SplitRow{1.004f, 128, 1.0f},
                      SplitRow{2.0f, 128, 2.0f}, SplitRow{10.0f, 128, VolumeBoost::MAX_GAIN},
                      SplitRow{-1.0f, 0, 1.0f}, SplitRow{std::numeric_limits<float>::quiet_NaN(), 0, 1.0f}),
    [](const ::testing::TestParamInfo<SplitRow>& info) {
        return support::CaseName("volume %g", static_cast<double>(info.param.Volume));
    });

TEST(VolumeBoostTests, AmplifyScalesSamplesAndSaturatesAtTheRange)
{
    std::array<std::int16_t, 6> samples{1000, -1000, 0, 30000, -30000, 1};
    VolumeBoost::Amplify(samples.data(), samples.size(), 1.5f);
    // 30000 * 1.5 = 45000 clips to 32767, and 1 * 1.5 = 1.5 becomes 2.
    EXPECT_EQ(samples, (std::array<std::int16_t, 6>{1500, -1500, 0, 32767, -32768, 2}))
        << "samples grow by half and clip at the 16-bit range instead of wrapping around";
}

TEST(VolumeBoostTests, OneAndAHalfOfAFullVolumeSoundIsLouderThanFullVolume)
{
    // What the game does: the same sounds volume, once plain and once times 1.5.
    const auto plain = VolumeBoost::ForVolume(1.0f);
    const auto boosted = VolumeBoost::ForVolume(1.0f * 1.5f);
    const float plainLevel = static_cast<float>(plain.ChannelVolume) * plain.SampleGain;
    const float boostedLevel = static_cast<float>(boosted.ChannelVolume) * boosted.SampleGain;
    EXPECT_FLOAT_EQ(boostedLevel / plainLevel, 1.5f) << "the boost must not be lost to the channel's limit";
    // 0.5 * 1.5 = 0.75, and 0.75 * 128 = 96.
    const auto halfBoosted = VolumeBoost::ForVolume(0.5f * 1.5f);
    EXPECT_EQ(halfBoosted.ChannelVolume, 96) << "below 1 the product is a plain channel volume";
}

} // namespace
