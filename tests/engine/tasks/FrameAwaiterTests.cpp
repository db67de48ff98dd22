/*
 * Checks which frame and phase a coroutine resumes in after awaiting NextFrame(). YieldThrice()
 * records both after each of its three waits, and the tests start it either before the first step
 * or from an Update hook. The wait counts frames and not game time, so a time scale of 0 does not
 * hold it.
 */
#include "engine/tasks/FrameAwaiter.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tasks/Task.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using engine::NextFrame;
using engine::Task;

Task<> YieldThrice(std::vector<std::int64_t>& frames, std::vector<engine::FramePhase>& phases)
{
    for (int i = 0; i < 3; ++i)
    {
        co_await NextFrame();
        frames.push_back(engine::Time::FrameCount());
        phases.push_back(engine::Runtime::Current().CurrentPhase());
    }
}

TEST(FrameAwaiterTests, EachYieldWaitsOneFrame)
{
    engine::Runtime runtime;
    std::vector<std::int64_t> frames;
    std::vector<engine::FramePhase> phases;
    auto task = YieldThrice(frames, phases);
    // Two steps more than the three yields need, so an extra resumption would show up in the
    // lists.
    for (int i = 0; i < 5; ++i)
    {
        runtime.Step(0.1f);
    }
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3}))
        << "a yield that begins in a task step resumes in the next frame, not in the same step";
    EXPECT_EQ(phases, std::vector<engine::FramePhase>(3, engine::FramePhase::Tasks));
    EXPECT_TRUE(task.IsSucceeded());
}

TEST(FrameAwaiterTests, AYieldFromAnUpdateResumesInTheNextFrame)
{
    engine::Runtime runtime;
    std::vector<std::int64_t> frames;
    std::vector<engine::FramePhase> phases;
    Task<> task;
    runtime.AddHook(engine::FramePhase::Update, [&] {
        // Starts the task once, in frame 1, although the hook runs in every frame. Its first yield
        // therefore ends in frame 2, the only entry after two steps.
        if (!task.Valid())
        {
            task = YieldThrice(frames, phases);
        }
    });
    runtime.Step(0.1f);
    EXPECT_TRUE(frames.empty()) << "the frame in which the yield began does not end it";
    runtime.Step(0.1f);
    EXPECT_EQ(frames, std::vector<std::int64_t>{2});
}

TEST(FrameAwaiterTests, TimeScaleZeroDoesNotHoldFrames)
{
    engine::Runtime runtime;
    runtime.Clock().SetTimeScale(0.0f);
    std::vector<std::int64_t> frames;
    std::vector<engine::FramePhase> phases;
    auto task = YieldThrice(frames, phases);
    for (int i = 0; i < 3; ++i)
    {
        runtime.Step(0.1f);
    }
    EXPECT_TRUE(task.IsSucceeded()) << "frames go on while game time stands still";
}

} // namespace
