/*
 * Checks the match value computed for a screen against a reference size, in portrait and
 * landscape. The expected value is 0 when the screen's width-to-height ratio is below the
 * reference's, and 1 when it is equal or above.
 */
#include "game/Core/UI/CanvasScalerMatch.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace
{

struct MatchCase
{
    int Width;
    int Height;
    float ReferenceWidth;
    float ReferenceHeight;
    float Expected;
};

class CanvasScalerMatchTests : public ::testing::TestWithParam<MatchCase>
{
};

TEST_P(CanvasScalerMatchTests, MatchesTheWidthOnANarrowerScreenAndTheHeightOnAWiderOne)
{
    const MatchCase c = GetParam();
    const float match =
        Core::UI::CanvasScalerMatch::ForScreen(c.Width, c.Height, c.ReferenceWidth, c.ReferenceHeight);
    EXPECT_EQ(match, c.Expected) << c.Width << " x " << c.Height << " against " << c.ReferenceWidth << " x "
                                 << c.ReferenceHeight << ": the whole reference must fit on the screen";
}

// For 1024 x 768 the ratio 1.33 is below 1.78, so the width decides: the scale is 1024 / 1920 =
// 0.533 and the reference height takes 576 of 768. Matching the height instead would scale by
// 0.711 and need a width of 1365, cutting off the sides.
INSTANTIATE_TEST_SUITE_P(
    ScreenShapes, CanvasScalerMatchTests,
    ::testing::Values(MatchCase{1080, 2400, 1080.0f, 1920.0f, 0.0f}, // 0.45 below 0.5625
                      MatchCase{1080, 1920, 1080.0f, 1920.0f, 1.0f}, // equal ratios
                      MatchCase{1440, 1920, 1080.0f, 1920.0f, 1.0f}, // wider than the reference
                      MatchCase{1024, 768, 1920.0f, 1080.0f, 0.0f},  // 4:3: room above and below
                      MatchCase{1280, 800, 1920.0f, 1080.0f, 0.0f},  // 16:10
                      MatchCase{1920, 1080, 1920.0f, 1080.0f, 1.0f},
                      MatchCase{2520, 1080, 1920.0f, 1080.0f, 1.0f}), // 21:9: room at the sides
    [](const ::testing::TestParamInfo<MatchCase>& info) {
        return support::CaseName("%dx%d against %gx%g", info.param.Width, info.param.Height,
                                 static_cast<double>(info.param.ReferenceWidth),
                                 static_cast<double>(info.param.ReferenceHeight));
    });

} // namespace
