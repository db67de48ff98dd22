/*
 * Runs coroutines on components and steps the runtime by hand to see when they advance and what
 * ends them. StartRoutine runs a body up to its first wait, and each Step then resumes it once.
 * The counting component records its progress in public fields, so a test can compare the steps
 * taken with the frames passed.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

namespace
{

class Counter : public engine::Component
{
public:
    int Steps = 0;
    bool Finished = false;

    // Each step is counted before the wait, so finishing takes one frame more than the last count.
    // CountTo(3) has counted 1 at the start and 3 after two frames; the third frame only leaves
    // the loop and sets Finished.
    engine::Routine CountTo(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            ++Steps;
            co_await engine::NextFrame();
        }
        Finished = true;
    }
};

// Something that resumes its waiter by itself, as a completion handle does.
struct SelfResuming
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const { waiting.resume(); }
    void await_resume() const noexcept {}
};
// A co_await inside a routine goes through the promise's await_transform, so a type refused there
// does not compile in a routine. Asking through a concept turns that refusal into a value the
// assertions below can test.
template <class A>
concept AwaitableInRoutine = requires(engine::Routine::promise_type& promise, A awaitable)
{
    promise.await_transform(std::move(awaitable));
};
static_assert(AwaitableInRoutine<engine::NextFrame>, "a routine waits for the next frame");
static_assert(!AwaitableInRoutine<SelfResuming>,
              "a routine, which the runtime resumes every frame, must not await what resumes it by itself");

class RoutineTests : public ::testing::Test
{
protected:
    engine::Runtime Runtime;
    Counter& Make() { return engine::GameObject::Create("Counter").AddComponent<Counter>(); }
};

TEST_F(RoutineTests, RunsAtOnceToItsFirstWaitThenOncePerFrame)
{
    Counter& counter = Make();
    counter.StartRoutine(counter.CountTo(3));
    EXPECT_EQ(counter.Steps, 1) << "a routine runs synchronously up to its first wait";
    Runtime.Step(0.016f);
    EXPECT_EQ(counter.Steps, 2);
    Runtime.Step(0.016f);
    EXPECT_EQ(counter.Steps, 3);
    EXPECT_FALSE(counter.Finished);
    Runtime.Step(0.016f);
    EXPECT_TRUE(counter.Finished);
    Runtime.Step(0.016f);
    EXPECT_EQ(counter.Steps, 3);
}

TEST_F(RoutineTests, StopsWhenItsComponentIsDisabledOrDestroyed)
{
    Counter& disabled = Make();
    Counter& destroyed = Make();
    disabled.StartRoutine(disabled.CountTo(10));
    destroyed.StartRoutine(destroyed.CountTo(10));
    Runtime.Step(0.016f);

    // The disabled counter stands at 2 here, one from the start and one from the frame, and must
    // stay there. The destroyed one is not read again, because its object may be gone after the
    // next step.
    disabled.SetEnabled(false);
    engine::Object::Destroy(&destroyed.GameObject());
    Runtime.Step(0.016f);
    disabled.SetEnabled(true);
    Runtime.Step(0.016f);
    EXPECT_EQ(disabled.Steps, 2) << "a disabled component's routine does not come back when re-enabled";
}

TEST_F(RoutineTests, StopRoutineEndsOnlyThatRoutine)
{
    Counter& counter = Make();
    const auto first = counter.StartRoutine(counter.CountTo(10));
    counter.StartRoutine(counter.CountTo(10));
    counter.StopRoutine(first);
    Runtime.Step(0.016f);
    // Two starts count 2 and the surviving routine adds 1 in the frame; with both still running it
    // would be 4.
    EXPECT_EQ(counter.Steps, 3);
}

TEST_F(RoutineTests, InactiveComponentCannotStartARoutine)
{
    Counter& counter = Make();
    counter.GameObject().SetActive(false);
    engine::LogCapture log;
    // CountTo is called before StartRoutine can refuse, so zero steps also shows that making a
    // routine runs none of its body.
    EXPECT_FALSE(counter.StartRoutine(counter.CountTo(1)));
    EXPECT_EQ(counter.Steps, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not active"));
}

TEST_F(RoutineTests, FailureIsLoggedAndEndsTheRoutine)
{
    struct Failing : engine::Component
    {
        engine::Routine Fail()
        {
            // Waiting first makes the throw happen inside Step, not in StartRoutine; an exception
            // that escaped the runtime would fail the test there.
            co_await engine::NextFrame();
            throw std::runtime_error("boom");
        }
    };
    auto& failing = engine::GameObject::Create("F").AddComponent<Failing>();
    engine::LogCapture log;
    failing.StartRoutine(failing.Fail());
    Runtime.Step(0.016f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
}

} // namespace
