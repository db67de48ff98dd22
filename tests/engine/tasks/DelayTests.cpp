/*
 * Starts coroutines that wait on engine::Delay and counts the frames until they go on, under
 * different frame times, time scales and cancellations. Wait() is the common body: it awaits the
 * delay, then records the frame number and phase in a Resumed that the test owns. The tests move
 * time forward only through Runtime::Step(), so frame numbers can be predicted exactly.
 * Cancellation runs through a CancellationSource whose token is passed to the delay, and takes
 * effect without a further step.
 */
#include "engine/tasks/Delay.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tasks/CancellationSource.h"
#include "engine/tasks/Task.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

namespace
{

using engine::CancellationSource;
using engine::CancellationToken;
using engine::Task;

// Frame stays empty until the wait is over, so the tests also use it as the flag for "has
// resumed".
struct Resumed
{
    std::optional<std::int64_t> Frame;
    engine::FramePhase Phase = engine::FramePhase::Input;
};

// The unnamed last parameter is never read. Coroutine parameters are kept in the frame, so a
// weak_ptr to the same int expires when the frame is destroyed, which tells a test that the task
// was really freed.
Task<> Wait(float seconds, Resumed& resumed, CancellationToken token = {},
            std::shared_ptr<int> /*heldByTheFrame*/ = nullptr)
{
    co_await engine::Delay(seconds, token);
    engine::Runtime& runtime = engine::Runtime::Current();
    resumed.Frame = runtime.Clock().FrameCount();
    resumed.Phase = runtime.CurrentPhase();
}

// Steps until the wait resumed; returns the number of frames it took (or the limit).
int FramesUntil(engine::Runtime& runtime, const Resumed& resumed, float delta, int limit = 1000)
{
    int frames = 0;
    // The limit turns a wait that never ends into a failed comparison instead of a hang.
    while (!resumed.Frame && frames < limit)
    {
        runtime.Step(delta);
        ++frames;
    }
    return frames;
}

struct FrameTimeRow
{
    double Delta; // the nominal frame time; frames are stepped with its float
    float TimeScale;
};

class DelayFrameTimeTests : public ::testing::TestWithParam<FrameTimeRow>
{
};

TEST_P(DelayFrameTimeTests, TwoAndAHalfSecondsOfScaledTime)
{
    const FrameTimeRow row = GetParam();
    engine::Runtime runtime;
    runtime.Clock().SetTimeScale(row.TimeScale);
    Resumed resumed;
    auto task = Wait(2.5f, resumed);

    // Number of whole frames needed to cover 2.5 s of scaled time. At 0.1 s and scale 2, 2.5 / 0.2
    // = 12.5 gives 13 frames; at 0.7 s, 3.57 gives 4; at 3 s, a single frame is enough.
    // Subtracting 1e-9 keeps a quotient that rounding leaves just above a whole number from
    // costing an extra frame.
    const int expected = static_cast<int>(std::ceil(2.5 / (row.Delta * row.TimeScale) - 1e-9));
    EXPECT_EQ(FramesUntil(runtime, resumed, static_cast<float>(row.Delta)), expected)
        << "a 2.5 s delay at " << row.Delta << " s per frame and time scale " << row.TimeScale
        << " should resume in the first frame by which 2.5 s of game time have passed";
    EXPECT_EQ(resumed.Phase, engine::FramePhase::Tasks) << "delays resume in the task step of the frame";
    EXPECT_TRUE(task.IsSucceeded());
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, DelayFrameTimeTests,
                         ::testing::Values(FrameTimeRow{1.0 / 60.0, 1.0f}, FrameTimeRow{1.0 / 30.0, 1.0f},
                                           FrameTimeRow{0.1, 1.0f}, FrameTimeRow{0.01, 1.0f},
                                           FrameTimeRow{0.25, 1.0f}, FrameTimeRow{0.7, 1.0f},
                                           FrameTimeRow{3.0, 1.0f}, FrameTimeRow{0.1, 2.0f},
                                           FrameTimeRow{0.1, 0.5f}),
                         [](const ::testing::TestParamInfo<FrameTimeRow>& info) {
                             return support::CaseName("every %gs at scale %g", info.param.Delta,
                                                      static_cast<double>(info.param.TimeScale));
                         });

class DelayTests : public ::testing::Test
{
protected:
    void Frames(int count, float delta = 0.1f)
    {
        for (int i = 0; i < count; ++i)
        {
            _runtime.Step(delta);
        }
    }

    // Declared before _runtime, so it is built first and destroyed last and also captures what is
    // logged while the runtime shuts down.
    engine::LogCapture _log;
    engine::Runtime _runtime;
};

TEST_F(DelayTests, TimeScaleZeroHoldsTheDelay)
{
    Resumed resumed;
    auto task = Wait(1.0f, resumed);
    Frames(5); // 0.5 s
    _runtime.Clock().SetTimeScale(0.0f);
    // At scale 1 these frames would add 10 s, far more than the 0.5 s still missing.
    Frames(100);
    EXPECT_FALSE(resumed.Frame) << "no game time passes at time scale 0";
    _runtime.Clock().SetTimeScale(1.0f);
    Frames(4);
    EXPECT_FALSE(resumed.Frame) << "0.9 s of game time have passed";
    Frames(1);
    EXPECT_TRUE(resumed.Frame) << "the delay should end once 1 s of game time has passed";
}

TEST_F(DelayTests, TheFrameInWhichADelayStartsDoesNotCount)
{
    Resumed resumed;
    Task<> task;
    _runtime.AddHook(engine::FramePhase::Update, [&] {
        // The hook runs in every frame, but a default-constructed Task is not valid, so the delay
        // is started in the first frame only. The 0.5 s of frame 1 do not count and those of frame
        // 2 end the delay, hence the expected frame 2.
        if (!task.Valid())
        {
            task = Wait(0.5f, resumed);
        }
    });
    Frames(1, 0.5f);
    EXPECT_FALSE(resumed.Frame) << "the delta of the starting frame lies before the delay began";
    Frames(1, 0.5f);
    EXPECT_EQ(resumed.Frame, 2);
}

TEST_F(DelayTests, ANonPositiveDelayDoesNotWait)
{
    Resumed resumed;
    auto task = Wait(0.0f, resumed);
    EXPECT_TRUE(task.IsSucceeded()) << "a delay of 0 s should not suspend";
    // Frame 0, as no step has been made: the body ran to its end inside the call to Wait().
    EXPECT_EQ(resumed.Frame, 0);
}

TEST_F(DelayTests, CancellingAPendingDelayEndsItWithoutResuming)
{
    CancellationSource source;
    Resumed forgottenResumed;
    Resumed ownedResumed;
    auto local = std::make_shared<int>(0);
    std::weak_ptr<int> watch = local;
    // Moving local leaves the coroutine frame as the sole owner of the int, so watch follows the
    // life of the frame.
    Wait(1.0f, forgottenResumed, source.Token(), std::move(local)).Forget();
    auto owned = Wait(1.0f, ownedResumed, source.Token());
    Frames(5);

    // The checks that follow make no step first, so cancelling has to end both waits inside this
    // call.
    source.Cancel();
    EXPECT_TRUE(watch.expired()) << "a forgotten task stopped by its token should be freed at once";
    EXPECT_TRUE(owned.IsCancelled());
    EXPECT_THROW(owned.Result(), engine::TaskCancelled);
    // Two more seconds, well past the point where the 1 s delays would have ended.
    Frames(20);
    EXPECT_FALSE(forgottenResumed.Frame) << "a cancelled delay must not resume its task";
    EXPECT_FALSE(ownedResumed.Frame);
    EXPECT_TRUE(_log.Entries().empty()) << "cancellation is not a failure and logs nothing";
    EXPECT_EQ(engine::TaskScheduler::Current()->PendingWaits(), 0u);
}

TEST_F(DelayTests, AnAlreadyCancelledTokenStopsTheTaskAtTheDelay)
{
    CancellationSource source;
    source.Cancel();
    Resumed resumed;
    auto task = Wait(1.0f, resumed, source.Token());
    EXPECT_TRUE(task.IsCancelled());
    Frames(20);
    EXPECT_FALSE(resumed.Frame);
}

Task<> LaterWait(CancellationToken token, bool& resumed, std::shared_ptr<int> /*heldByTheFrame*/)
{
    // Suspends once before the delay, so the task is already forgotten when it meets the cancelled
    // token. The frame then has to be freed from inside a step and not from the call that started
    // it.
    co_await engine::NextFrame();
    co_await engine::Delay(1.0f, token);
    resumed = true;
}

TEST_F(DelayTests, AForgottenTaskReachingACancelledDelayIsFreedThere)
{
    CancellationSource source;
    source.Cancel();
    auto local = std::make_shared<int>(0);
    std::weak_ptr<int> watch = local;
    bool resumed = false;
    LaterWait(source.Token(), resumed, std::move(local)).Forget();
    EXPECT_FALSE(watch.expired());
    Frames(1);
    EXPECT_TRUE(watch.expired()) << "the task should end, and be freed, at the cancelled delay";
    Frames(20);
    EXPECT_FALSE(resumed);
}

Task<int> Outer(float seconds, Resumed& resumed, CancellationToken token, bool& outerResumed)
{
    // When the inner wait is cancelled, nothing after this line runs, and the caller's task reads
    // cancelled instead of giving 1.
    co_await Wait(seconds, resumed, token);
    outerResumed = true;
    co_return 1;
}

TEST_F(DelayTests, CancellationStopsEveryTaskAwaitingTheDelay)
{
    CancellationSource source;
    Resumed resumed;
    bool outerResumed = false;
    auto task = Outer(1.0f, resumed, source.Token(), outerResumed);
    Frames(2);
    source.Cancel();
    Frames(20);
    EXPECT_TRUE(task.IsCancelled()) << "the awaiting task should be cancelled with the awaited one";
    EXPECT_FALSE(outerResumed);
}

TEST_F(DelayTests, ANewerSourceReplacesAnOlderOne)
{
    // The pattern of a message that a newer message replaces: each start cancels the pending wait.
    std::optional<CancellationSource> source;
    Resumed first;
    Resumed second;
    source.emplace();
    Wait(2.5f, first, source->Token()).Forget();
    // The first wait began at frame 0 and would end at frame 25. The second begins at frame 10 and
    // needs 25 frames of 0.1 s, so it ends at frame 35. After 24 more frames the clock is at 34,
    // where neither may have resumed.
    Frames(10);
    source->Cancel();
    source.emplace();
    Wait(2.5f, second, source->Token()).Forget();
    Frames(24);
    EXPECT_FALSE(first.Frame);
    EXPECT_FALSE(second.Frame);
    Frames(1);
    EXPECT_EQ(second.Frame, 35) << "the second wait ends 2.5 s after it began, not after the first";
    source->Cancel(); // after the end: harmless
    EXPECT_FALSE(first.Frame);
}

Task<> NamedDelay(bool& done)
{
    // Keeps the delay in a local variable, so co_await works on a named object and not on a
    // temporary.
    auto delay = engine::Delay(0.2f);
    co_await delay;
    done = true;
}

TEST_F(DelayTests, ANamedDelayIsAwaitedInPlace)
{
    bool done = false;
    auto task = NamedDelay(done);
    Frames(1);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
}

// NaN compares false with every number, so a check for non-positive seconds alone would let it
// through. The exception comes from the call to Delay() itself, with no co_await needed.
TEST_F(DelayTests, NaNIsAMistake) { EXPECT_THROW((void)engine::Delay(std::nanf("")), std::invalid_argument); }

} // namespace
