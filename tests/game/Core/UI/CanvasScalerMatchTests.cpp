#include "game/Core/UI/CanvasScalerMatch.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace
{

struct MatchCase
{
    int Width;
    int Height;
    float Expected;
};

class CanvasScalerMatchTests : public ::testing::TestWithParam<MatchCase>
{
};

TEST_P(CanvasScalerMatchTests, MatchesHeightOnlyWhenTheScreenIsNarrowerThanTheReference)
{
    const MatchCase c = GetParam();
    EXPECT_EQ(Core::UI::CanvasScalerMatch::ForScreen(c.Width, c.Height, 1080.0f, 1920.0f), c.Expected)
        << c.Width << " x " << c.Height << " against 1080 x 1920";
}

INSTANTIATE_TEST_SUITE_P(AgainstPortraitReference, CanvasScalerMatchTests,
                         ::testing::Values(MatchCase{1080, 2400, 1.0f}, // 0.45 below 0.5625
                                           MatchCase{1080, 1920, 0.0f}, // equal ratios match width
                                           MatchCase{1440, 1920, 0.0f}, // wider than the reference
                                           MatchCase{1920, 1080, 0.0f}),
    [](const ::testing::TestParamInfo<MatchCase>& info) {
        return support::CaseName("%dx%d", info.param.Width, info.param.Height);
    });

} // namespace
