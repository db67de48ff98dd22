/*
 * Posts actions to the queue of the current runtime and checks that they wait for Runtime::Step(),
 * run there in order on the main thread, and survive a failing neighbour. The queue object can be
 * used from a worker thread, but it stays bound to the runtime it was taken from.
 */
#include "engine/tasks/MainThreadQueue.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{

TEST(MainThreadQueueTests, ActionsPostedFromAnotherThreadRunOnTheMainThreadInOrder)
{
    engine::Runtime runtime;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::vector<engine::FramePhase> phases;
    const auto queue = engine::MainThreadQueue::Current();
    EXPECT_TRUE(queue.IsMainThread());

    std::thread worker([&] {
        EXPECT_FALSE(queue.IsMainThread());
        for (int i = 0; i < 3; ++i)
        {
            // Takes i by value, because the action runs long after the loop variable has gone. The
            // vectors are captured by reference and are touched only by the step on the main
            // thread.
            queue.Post([&, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
                phases.push_back(runtime.CurrentPhase());
            });
        }
    });
    worker.join();
    EXPECT_TRUE(order.empty()) << "posted actions wait for the player loop";

    runtime.Step(0.1f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(threads, std::vector<std::thread::id>(3, std::this_thread::get_id()));
    EXPECT_EQ(phases, std::vector<engine::FramePhase>(3, engine::FramePhase::Tasks));
}

TEST(MainThreadQueueTests, AFailingActionIsLoggedAndTheOthersStillRun)
{
    engine::LogCapture log;
    engine::Runtime runtime;
    const auto queue = engine::MainThreadQueue::Current();
    bool laterRan = false;
    // Posted first, so laterRan shows that the exception did not stop the rest of the queue.
    queue.Post([] { throw std::runtime_error("callback broke"); });
    queue.Post([&] { laterRan = true; });
    runtime.Step(0.1f);
    EXPECT_TRUE(laterRan);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "callback broke"));
}

TEST(MainThreadQueueTests, ActionsPostedAfterTheRuntimeEndedAreDropped)
{
    bool ran = false;
    // Optional, so the queue can be taken inside the runtime's scope and used after it.
    std::optional<engine::MainThreadQueue> queue;
    {
        engine::Runtime runtime;
        queue = engine::MainThreadQueue::Current();
    }
    queue->Post([&] { ran = true; });
    engine::Runtime next;
    next.Step(0.1f);
    EXPECT_FALSE(ran) << "a queue belongs to the player loop of one runtime";
}

} // namespace
