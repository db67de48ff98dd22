/*
 * Checks how a frame loop is paced, with made-up clock times in seconds passed in, so nothing
 * sleeps and the results are exact. A frame is a pair of calls on one pacer: BeginFrame takes the
 * start time and returns how far the game advances, then WaitBeforeNextFrame takes the time the
 * work ended and returns how long to wait. The pacer keeps the previous start, the next deadline
 * and the starting phase between calls, so the order of calls within a test matters.
 */
#include "engine/sdl/FramePacer.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace
{

using engine::sdl::FramePacer;

struct PeriodRow
{
    int TargetFrameRate;
    double Period;
};

class FramePeriodTests : public ::testing::TestWithParam<PeriodRow>
{
};

TEST_P(FramePeriodTests, PeriodFollowsTheTargetRateAndFallsBackTo60)
{
    EXPECT_DOUBLE_EQ(FramePacer::FramePeriod(GetParam().TargetFrameRate), GetParam().Period)
        << "target " << GetParam().TargetFrameRate;
}

INSTANTIATE_TEST_SUITE_P(Rates, FramePeriodTests,
                         ::testing::Values(PeriodRow{60, 1.0 / 60}, PeriodRow{30, 1.0 / 30},
                                           PeriodRow{144, 1.0 / 144}, PeriodRow{0, 1.0 / 60},
                                           PeriodRow{-1, 1.0 / 60}),
                         [](const ::testing::TestParamInfo<PeriodRow>& info) {
                             return support::CaseName("at %d a second", info.param.TargetFrameRate);
                         });

TEST(FramePacerTests, DeltaIsTheRealTimeBetweenFrameStartsCapped)
{
    FramePacer pacer;
    EXPECT_FLOAT_EQ(pacer.BeginFrame(100.0, 60), 1.0f / 60) << "the first frame advances by one period";
    EXPECT_FLOAT_EQ(pacer.BeginFrame(100.02, 60), 0.02f)
        << "later frames advance by the real time that passed";
    // The gap is 4.98 seconds, measured from the previous start at 100.02.
    EXPECT_FLOAT_EQ(pacer.BeginFrame(105.0, 60), static_cast<float>(FramePacer::MAX_FRAME_DELTA))
        << "a long stall moves the game by at most the cap";
    EXPECT_FLOAT_EQ(pacer.BeginFrame(104.0, 60), 0.0f) << "a clock that went back gives no negative delta";
}

TEST(FramePacerTests, WaitsToTheNextDeadlineAndMakesUpForALongFrame)
{
    FramePacer pacer;
    const double period = 1.0 / 60;
    (void)pacer.BeginFrame(0.0, 60);
    // One period is about 16.67 ms, so about 11.67 ms are left.
    EXPECT_NEAR(pacer.WaitBeforeNextFrame(0.005, 60), period - 0.005, 1e-9) << "a 5 ms frame waits the rest";

    (void)pacer.BeginFrame(period, 60);
    // This frame ran 1.5 periods: no wait, and the next deadline is still on the grid.
    EXPECT_DOUBLE_EQ(pacer.WaitBeforeNextFrame(period * 2.5, 60), 0.0);
    (void)pacer.BeginFrame(period * 2.5, 60);
    // Deadlines lie at whole periods, so the one after 2.5 is 3 and the wait from 2.6 is 0.4 of a
    // period. Counting a full period from the late start would give 0.9 and lose the time for
    // good.
    EXPECT_NEAR(pacer.WaitBeforeNextFrame(period * 2.6, 60), period * 0.4, 1e-9)
        << "the frame after a long one waits less, so that the rate holds on average";
}

TEST(FramePacerTests, FallingFarBehindRestartsTheGridInsteadOfRushing)
{
    FramePacer pacer;
    (void)pacer.BeginFrame(0.0, 60);
    EXPECT_DOUBLE_EQ(pacer.WaitBeforeNextFrame(1.0, 60), 0.0) << "a one-second frame is late";
    (void)pacer.BeginFrame(1.0, 60);
    // One second is 60 periods. Keeping the old grid would leave dozens of missed deadlines, each
    // giving a wait of zero, so the next deadline is one period after the start at 1.0.
    EXPECT_NEAR(pacer.WaitBeforeNextFrame(1.001, 60), 1.0 / 60 - 0.001, 1e-9)
        << "after falling behind, frames are paced from now, not run back to back";
}

TEST(FramePacerTests, StartingFramesWithWorkDueFollowAtOnceUntilOneLeavesNone)
{
    FramePacer pacer;
    const double period = 1.0 / 60;
    double now = 0.0;
    for (int frame = 0; frame < 3; ++frame)
    {
        (void)pacer.BeginFrame(now, 60);
        now += 0.004;
        EXPECT_DOUBLE_EQ(pacer.WaitBeforeNextFrame(now, 60, true), 0.0) << "a screen is still being loaded";
        EXPECT_TRUE(pacer.Starting());
    }
    (void)pacer.BeginFrame(now, 60);
    // The three hurried frames end at 0.012, which becomes the start of the new grid. The deadline
    // is then about 0.0287, and at 0.016 about 12.67 ms remain.
    EXPECT_NEAR(pacer.WaitBeforeNextFrame(now + 0.004, 60, false), period - 0.004, 1e-9)
        << "paced from the last hurried frame's end on";
    EXPECT_FALSE(pacer.Starting()) << "so the window stops asking what is loading";
    now += period;
    (void)pacer.BeginFrame(now, 60);
    // A single frame without work due ends the starting phase for good, so the same flag now gives
    // the full wait.
    EXPECT_NEAR(pacer.WaitBeforeNextFrame(now + 0.004, 60, true), period - 0.004, 1e-9)
        << "after the start, work due no longer hurries a frame";
}

TEST(FramePacerTests, WorkDueOnEveryFrameHurriesOnlyTheFirstFew)
{
    FramePacer pacer;
    double now = 0.0;
    int hurried = 0;
    // Runs well past the limit, so a pacer that kept hurrying would be counted too often.
    for (int frame = 0; frame < 3 * FramePacer::START_HURRY_LIMIT; ++frame)
    {
        (void)pacer.BeginFrame(now, 60);
        // One millisecond of work is far below a period, so a wait of zero can only come from
        // hurrying.
        now += 0.001;
        const double wait = pacer.WaitBeforeNextFrame(now, 60, true);
        hurried += wait == 0.0 ? 1 : 0;
        // Moves the clock on to the deadline, as a loop that really waited would, so paced frames
        // do not fall behind or run early.
        now += wait;
    }
    EXPECT_EQ(hurried, FramePacer::START_HURRY_LIMIT) << "something always loading never unpaces the loop";
}

TEST(FramePacerTests, MedianOfOddEvenAndNoSamples)
{
    EXPECT_DOUBLE_EQ(FramePacer::Median({3.0, 1.0, 2.0}), 2.0);
    // Sorted, the middle two are 2 and 3, and their mean is 2.5. The samples are given out of
    // order on purpose of the check, and an empty set gives zero rather than reading a missing
    // element.
    EXPECT_DOUBLE_EQ(FramePacer::Median({4.0, 1.0, 3.0, 2.0}), 2.5);
    EXPECT_DOUBLE_EQ(FramePacer::Median({}), 0.0);
}

} // namespace
