/*
 * Checks that TaskScheduler::Current() gives one scheduler per runtime, a new working one for each
 * runtime that follows, and throws when there is none.
 */
#include "engine/tasks/TaskScheduler.h"

#include "engine/core/Runtime.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/Task.h"

#include <gtest/gtest.h>

namespace
{

engine::Task<> Flag(bool& done)
{
    co_await engine::Delay(0.2f);
    done = true;
}

TEST(TaskSchedulerTests, EachRuntimeGetsItsOwnScheduler)
{
    for (int run = 0; run < 3; ++run)
    {
        engine::Runtime runtime;
        bool done = false;
        auto task = Flag(done);
        // Flag() has already run up to its delay, which is the one pending wait; two steps of 0.1
        // s then end it.
        EXPECT_EQ(engine::TaskScheduler::Current()->PendingWaits(), 1u) << "run " << run;
        runtime.Step(0.1f);
        runtime.Step(0.1f);
        EXPECT_TRUE(done) << "delays should work in every runtime, run " << run;
    }
}

TEST(TaskSchedulerTests, OneSchedulerPerRuntime)
{
    engine::Runtime runtime;
    EXPECT_EQ(engine::TaskScheduler::Current(), engine::TaskScheduler::Current());
}

TEST(TaskSchedulerTests, NeedsARuntime)
{
    // Relies on no runtime being alive, which holds as the other tests keep theirs in local
    // scopes.
    EXPECT_THROW((void)engine::TaskScheduler::Current(), std::logic_error);
}

} // namespace
