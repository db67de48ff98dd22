/*
 * Sets a screen size, runs a frame and reads back which side the canvas scaler was told to match.
 * Screens at least as wide as 16:9 must match the height (1) and narrower ones the width (0),
 * which keeps the whole 1920 x 1080 reference visible. The adjuster does its work during
 * Runtime.Step, so a new size shows only after the next step.
 */
#include "game/Core/Game/Home/UI/HUD/CanvasScalerAspectAdjuster.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

namespace
{

// A screen size and the match value expected for it: 1 for height, 0 for width.
struct AspectCase
{
    int Width;
    int Height;
    float Match;
};

class CanvasScalerAspectAdjusterTests : public ::testing::TestWithParam<AspectCase>
{
protected:
    // The screen size is static, so it is put back for tests that run later in the same process.
    ~CanvasScalerAspectAdjusterTests() override { engine::Screen::SetSize(1920, 1080); }
    engine::Runtime Runtime;
};

TEST_P(CanvasScalerAspectAdjusterTests, FitsTheReferenceOnTheScreenAndFollowsTheScreensShape)
{
    const AspectCase& row = GetParam();
    engine::Screen::SetSize(row.Width, row.Height);
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    auto& scaler = canvas.AddComponent<engine::ui::CanvasScaler>();
    // Neither expected result is 0.5, so a value of 0 or 1 must have been set by the adjuster.
    scaler.SetMatchWidthOrHeight(0.5f);
    canvas.AddComponent<CanvasScalerAspectAdjuster>().canvasScaler = &scaler;
    Runtime.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), row.Match) << row.Width << " x " << row.Height;
    // For 1024 x 768, matching the width gives 1024 / 1920 = 0.533, and 1080 * 0.533 = 576 fits
    // into 768. Matching the height would give 0.711 and a width of 1365, which does not fit. The
    // 0.01 allows for float rounding.
    const float scale =
        scaler.ComputeScaleFactor(static_cast<float>(row.Width), static_cast<float>(row.Height));
    EXPECT_LE(1920.0f * scale, static_cast<float>(row.Width) + 0.01f) << "the reference's width fits";
    EXPECT_LE(1080.0f * scale, static_cast<float>(row.Height) + 0.01f) << "the reference's height fits";

    // A window resized to the other shape: the next frame matches the other side.
    engine::Screen::SetSize(row.Height * 2, row.Height);
    Runtime.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), 1.0f) << "a screen of 2:1 is wider than 16:9";
    engine::Screen::SetSize(row.Width, row.Width);
    Runtime.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), 0.0f) << "a square screen is narrower than 16:9";
}

// 1920 x 1080 is the boundary and counts as a height match; 1280 x 800, at 1.6, lies just below
// 16:9.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerAspectAdjusterTests,
                         ::testing::Values(AspectCase{1920, 1080, 1.0f}, AspectCase{2520, 1080, 1.0f},
                                           AspectCase{1024, 768, 0.0f}, AspectCase{1280, 800, 0.0f},
                                           AspectCase{1080, 1920, 0.0f}));

TEST(CanvasScalerAspectAdjusterMissingTests, WithoutAScalerItLogsTheErrorAndChangesNothing)
{
    engine::Runtime runtime;
    engine::GameObject::Create("Canvas").AddComponent<CanvasScalerAspectAdjuster>();
    // Capturing begins after the component was added, so the message has to come from the frame
    // itself.
    testing::internal::CaptureStderr();
    runtime.Step(1.0f / 60.0f);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("CanvasScaler reference is missing. Please assign it in the inspector."),
              std::string::npos)
        << log;
}

} // namespace
