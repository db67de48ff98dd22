/*
 * Covers the life of a Task: it runs at once up to its first wait, goes on in later frames, and
 * hands its result or failure to whoever awaits it or asks for Result(). Small coroutines that
 * wait a given number of frames serve as building blocks, where 0 frames means that they finish
 * inside the call. Forgotten tasks are followed through the log, counters and weak pointers, as no
 * Task object is left to ask.
 */
#include "engine/tasks/Task.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using engine::NextFrame;
using engine::Task;

class TaskTests : public ::testing::Test
{
protected:
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            _runtime.Step(0.1f);
        }
    }

    // Outlives _runtime, since members are destroyed in reverse order, so failures reported during
    // its shutdown are still captured.
    engine::LogCapture _log;
    engine::Runtime _runtime;
};

Task<> Record(std::vector<std::string>& trace)
{
    trace.push_back("before first wait");
    co_await NextFrame();
    trace.push_back("after first wait");
}

TEST_F(TaskTests, RunsSynchronouslyUpToItsFirstWait)
{
    std::vector<std::string> trace;
    auto task = Record(trace);
    EXPECT_EQ(trace, std::vector<std::string>{"before first wait"})
        << "the body should run at once up to its wait";
    EXPECT_FALSE(task.IsDone());
    Frames(1);
    EXPECT_EQ(trace.size(), 2u) << "the task should go on in the next frame";
    EXPECT_TRUE(task.IsSucceeded());
}

// With 0 frames the loop is skipped and the task is done when the call returns.
Task<int> Answer(int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        co_await NextFrame();
    }
    co_return 42;
}

Task<std::string> Describe(int frames)
{
    const int answer = co_await Answer(frames);
    co_return "answer " + std::to_string(answer);
}

TEST_F(TaskTests, AwaitingATaskGivesItsResult)
{
    auto later = Describe(2);
    EXPECT_FALSE(later.IsDone());
    Frames(2);
    ASSERT_TRUE(later.IsDone());
    EXPECT_EQ(later.Result(), "answer 42");

    auto now = Describe(0);
    ASSERT_TRUE(now.IsDone()) << "awaiting a finished task should not wait";
    EXPECT_EQ(now.Result(), "answer 42");
}

TEST_F(TaskTests, AwaitingANamedTaskReadsItsResultInPlace)
{
    auto inner = Answer(1);
    // co_await binds tighter than +, so this adds 1 to the awaited 42. Awaiting a reference leaves
    // the result in inner, where it can be read again.
    auto outer = [](Task<int>& awaited) -> Task<int> { co_return co_await awaited + 1; }(inner);
    Frames(1);
    ASSERT_TRUE(outer.IsDone());
    EXPECT_EQ(outer.Result(), 43);
    EXPECT_EQ(inner.Result(), 42) << "a task awaited by name keeps its result";
}

// Takes the message by value, so the frame has its own copy when it throws some frames later.
Task<> Fail(int frames, std::string message)
{
    for (int i = 0; i < frames; ++i)
    {
        co_await NextFrame();
    }
    throw std::runtime_error(message);
}

Task<std::string> Catch(int frames)
{
    try
    {
        co_await Fail(frames, "the oven is cold");
    }
    catch (const std::runtime_error& e)
    {
        co_return std::string("caught: ") + e.what();
    }
    co_return "nothing thrown";
}

TEST_F(TaskTests, AFailureReachesTheAwaitingTask)
{
    // With 0 the inner task has failed before it is awaited; with 1 it fails while the outer task
    // is waiting. Both have to end up in the same catch block.
    for (int frames : {0, 1})
    {
        auto task = Catch(frames);
        Frames(frames);
        ASSERT_TRUE(task.IsDone());
        EXPECT_EQ(task.Result(), "caught: the oven is cold") << "after " << frames << " frames";
    }
    EXPECT_TRUE(_log.Messages(engine::LogLevel::Error).empty()) << "an observed failure is not reported";
}

// Lets the failure pass through, so the inner task counts as observed and only this one can be
// reported.
Task<> Propagate() { co_await Fail(1, "no milk"); }

TEST_F(TaskTests, UnobservedFailuresReachTheLogOnce)
{
    Fail(0, "failed at once").Forget();
    Fail(1, "failed later").Forget();
    Propagate().Forget();
    {
        // Dropped without Forget() or Result() at the end of this scope, which is when its failure
        // must be reported.
        auto held = Fail(0, "held and dropped");
    }
    auto observed = Fail(0, "observed");
    EXPECT_THROW(observed.Result(), std::runtime_error);
    // The failures that need no frame are in the log before this line. The other two come from the
    // first of these steps, in the order in which their tasks were started, which gives the order
    // expected below.
    Frames(2);

    EXPECT_EQ(_log.Messages(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "unobserved task failure: failed at once", "unobserved task failure: held and dropped",
                  "unobserved task failure: failed later", "unobserved task failure: no milk"}))
        << "each failure nobody observed should be logged once with its message, and a failure "
           "passed on to an awaiting task only by that task";
}

Task<> Count(int& counter, std::shared_ptr<int> local)
{
    co_await NextFrame();
    ++counter;
    co_await NextFrame();
    ++counter;
    local.reset();
}

TEST_F(TaskTests, AForgottenTaskRunsToItsEndAndFreesItself)
{
    int counter = 0;
    auto local = std::make_shared<int>(0);
    std::weak_ptr<int> watch = local;
    Count(counter, std::move(local)).Forget();
    // The two waits end in frames 1 and 2; the third frame would show a task that runs on too far.
    Frames(3);
    EXPECT_EQ(counter, 2) << "a fire-and-forget task should go on without its Task object";
    EXPECT_TRUE(watch.expired());
}

// Never returns, so its frame goes away only when something destroys it. Each frame holds a copy
// of the shared_ptr, and the int counts the resumptions of all tasks that share it.
Task<> Forever(std::shared_ptr<int> local)
{
    for (;;)
    {
        co_await NextFrame();
        ++*local;
    }
}

TEST(TaskRuntimeEndTests, TasksStillWaitingWhenTheRuntimeEndsAreFreedWithoutResuming)
{
    auto local = std::make_shared<int>(0);
    std::weak_ptr<int> watch = local;
    // Declared outside the runtime's scope to be asked for its state after the runtime has ended.
    Task<> owned;
    {
        engine::Runtime runtime;
        Forever(local).Forget();
        owned = Forever(local);
        runtime.Step(0.1f);
        // Two tasks, each resumed once by the single step.
        EXPECT_EQ(*local, 2);
    }
    EXPECT_EQ(*local, 2) << "nothing should resume when the runtime ends";
    EXPECT_TRUE(owned.IsCancelled()) << "a task whose wait ended with its runtime reads cancelled";
    // Gives up the frame that owned still refers to, together with its copy of the shared_ptr.
    // After local is reset too, a pointer that has not expired would mean that a frame was leaked.
    owned = Task<>();
    local.reset();
    EXPECT_TRUE(watch.expired()) << "both frames should be freed";
}

TEST_F(TaskTests, MisuseFailsLoudly)
{
    // Declared before its awaiters, so it is destroyed after them; they hold only a reference to
    // it.
    auto pending = Answer(1);
    EXPECT_THROW(pending.Result(), std::logic_error)
        << "reading the result of an unfinished task is a mistake";

    auto first = [](Task<int>& t) -> Task<int> { co_return co_await t; }(pending);
    // The error is raised inside the coroutine, so it ends up in second and is not thrown to this
    // caller. The first awaiter is not disturbed and still gets 42 after the next frame.
    auto second = [](Task<int>& t) -> Task<int> { co_return co_await t; }(pending);
    EXPECT_TRUE(second.IsFailed()) << "a second awaiter of one task should fail";
    EXPECT_THROW(second.Result(), std::logic_error);
    Frames(1);
    EXPECT_EQ(first.Result(), 42);

    Task<> empty;
    // A default-constructed Task has no coroutine behind it, so there is no state to report.
    EXPECT_THROW((void)empty.IsDone(), std::logic_error);
}

} // namespace
