/*
 * Checks the handover between an SdkThread and the main loop. Work given to Run or RunThenCallBack
 * runs on the SDK's thread, while its callback waits for the next Runtime step on the main thread.
 * The step itself waits for unfinished work, which makes the frame of a callback predictable.
 * Destroying the SdkThread drops callbacks that have not run yet.
 */
#include "engine/sdk/SdkThread.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{

using engine::sdk::SdkThread;

class SdkThreadTests : public ::testing::Test
{
protected:
    void Frame() { Runtime.Step(1.0f / 60.0f); }

    // A fixture member, so it exists before the SdkThread in each test body and is destroyed after
    // it.
    engine::Runtime Runtime;
};

TEST_F(SdkThreadTests, WorkRunsOnItsOwnThreadAndItsCallbackOnTheMainThreadInTheNextTasksStep)
{
    SdkThread thread("test");
    const auto mainThread = std::this_thread::get_id();
    // Atomic because the SDK's thread writes it and the main thread reads it; the callback's
    // variables are touched only on the main thread.
    std::atomic<bool> workedElsewhere = false;
    bool calledBackOnMain = false;
    int callbacks = 0;
    thread.RunThenCallBack(
        [&] { workedElsewhere = std::this_thread::get_id() != mainThread && thread.IsCurrentThread(); },
        [&] {
            calledBackOnMain = std::this_thread::get_id() == mainThread;
            ++callbacks;
        });
    // Waits for the work only. The callback stays queued, as the count of 0 below shows.
    thread.WaitUntilIdle();
    EXPECT_TRUE(workedElsewhere);
    EXPECT_EQ(callbacks, 0) << "nothing reaches the game outside the player loop";
    Frame();
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(calledBackOnMain);
}

TEST_F(SdkThreadTests, TheLoopWaitsForTheWorkSoTheCallbackComesOnAFixedFrame)
{
    SdkThread thread("test");
    int callbacks = 0;
    // Slow work still lands in the first frame: the loop waits for it before its tasks step.
    thread.RunThenCallBack([] { std::this_thread::sleep_for(std::chrono::milliseconds(30)); },
                           [&] { ++callbacks; });
    // No WaitUntilIdle first: the frame has to do the waiting itself, or the callback would miss
    // it.
    Frame();
    EXPECT_EQ(callbacks, 1);
}

TEST_F(SdkThreadTests, CallbacksKeepTheirOrder)
{
    SdkThread thread("test");
    std::vector<int> order;
    for (int i = 0; i < 50; ++i)
    {
        // Takes i by value, since the loop variable has changed by the time the callback runs.
        thread.RunThenCallBack([] {}, [&order, i] { order.push_back(i); });
    }
    Frame();
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i)
    {
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    }
}

TEST_F(SdkThreadTests, ACallbackOfAThreadThatWentIsDropped)
{
    int callbacks = 0;
    {
        SdkThread thread("test");
        thread.RunThenCallBack([] {}, [&] { ++callbacks; });
        // Makes sure the work is finished and only the callback is outstanding when the thread is
        // destroyed.
        thread.WaitUntilIdle();
    }
    Frame();
    EXPECT_EQ(callbacks, 0) << "the callback's user may have gone with the SDK";
}

TEST_F(SdkThreadTests, FailingWorkIsLoggedOnTheMainThreadAndTheThreadGoesOn)
{
    SdkThread thread("test sdk");
    engine::LogCapture log;
    int callbacks = 0;
    // The exception must not leave the thread's function, which would end the program; its text
    // "boom" becomes the end of the logged line, after the thread's name.
    thread.Run([] { throw std::runtime_error("boom"); });
    thread.RunThenCallBack([] {}, [&] { ++callbacks; });
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "test sdk: work on the SDK's thread failed: boom"));
    EXPECT_EQ(callbacks, 1);
}

} // namespace
