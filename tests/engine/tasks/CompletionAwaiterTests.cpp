/*
 * Runs coroutines that co_await handle objects and checks when, on which thread and with what
 * outcome they resume. An await attaches a callback to the handle, and a later Complete() calls
 * it. When Complete() runs on the main thread, the task goes on inside that call, so results can
 * be checked with no frame step in between. A completion from a worker thread shows up only in the
 * next Runtime::Step(). Handles and output variables go into the coroutines by reference, so they
 * have to outlive the code that touches them.
 */
#include "engine/tasks/CompletionAwaiter.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tasks/Task.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{

using engine::Task;

// A handle like an asset instantiation's: completes later, runs its callbacks in order.
class FakeHandle
{
public:
    [[nodiscard]] bool IsDone() const { return _done; }
    // Only stores the callback, even when the handle is already done, unless _completeOnAttach is
    // set. An awaiter therefore has to ask IsDone() before it attaches: a callback added after
    // Complete() has run would just sit in the list.
    void AddCompletionCallback(std::function<void()> callback)
    {
        _callbacks.push_back(std::move(callback));
        if (_completeOnAttach)
        {
            // The callback is already in the list here, so it runs before AddCompletionCallback
            // returns, with the default result 7.
            Complete();
        }
    }
    [[nodiscard]] std::exception_ptr Failure() const { return _failure; }
    [[nodiscard]] int Result() const { return _result; }

    void Complete(int result = 7, std::exception_ptr failure = nullptr)
    {
        _done = true;
        _result = result;
        _failure = failure;
        // Moves the list out before the loop, so a callback that attaches another one changes
        // _callbacks and not the vector being walked. It also means that a second Complete() does
        // not call the same callbacks again.
        auto callbacks = std::move(_callbacks);
        _callbacks.clear();
        for (auto& c : callbacks)
        {
            c();
        }
    }
    // A handle that completes, and calls back, as soon as a callback is attached.
    void SetCompletesOnAttach() { _completeOnAttach = true; }

private:
    std::vector<std::function<void()>> _callbacks;
    std::exception_ptr _failure;
    int _result = 0;
    bool _done = false;
    bool _completeOnAttach = false;
};

// The least a handle needs: no failure, no result.
class BareHandle
{
public:
    [[nodiscard]] bool IsDone() const { return _done; }
    // Keeps a single callback: attaching a second one replaces the first.
    void AddCompletionCallback(std::function<void()> callback) { _callback = std::move(callback); }
    void Complete()
    {
        _done = true;
        // Needs an attached callback, because calling an empty std::function throws
        // std::bad_function_call.
        _callback();
    }

private:
    std::function<void()> _callback;
    bool _done = false;
};

// A handle with an awaiter protocol of its own, which resumes whatever waits from its callback.
class SelfAwaitingHandle : public BareHandle
{
public:
    [[nodiscard]] bool await_ready() const { return IsDone(); }
    // Hands the coroutine handle to the stored callback, so Complete() resumes the waiter
    // directly, on whatever thread calls it.
    void await_suspend(std::coroutine_handle<> waiting)
    {
        AddCompletionCallback([waiting] { waiting.resume(); });
    }
    std::string await_resume() const
    {
        // Read when the waiter resumes, not when it starts waiting. The exception comes out of the
        // co_await expression in the waiting coroutine.
        if (Broken)
        {
            throw std::runtime_error("the scene ended first");
        }
        return "made";
    }
    bool Broken = false;
};

// Result() and Failure() are optional parts of the concept: FakeHandle has both and BareHandle
// neither. A Task must stay outside it although it also offers IsDone() and Result(), since tasks
// are awaited in their own way.
static_assert(engine::CompletionHandle<FakeHandle>);
static_assert(engine::CompletionHandle<BareHandle>);
static_assert(!engine::CompletionHandle<Task<>>);

// The coroutine frame keeps references only, so handle and trace must live until the task has
// ended.
Task<int> AwaitHandle(FakeHandle& handle, std::vector<std::string>& trace)
{
    trace.push_back("awaiting");
    const int result = co_await handle;
    trace.push_back("resumed with " + std::to_string(result));
    co_return result;
}

TEST(CompletionAwaiterTests, AHandleThatCompletesLaterResumesTheTaskInCallbackOrder)
{
    engine::Runtime runtime;
    FakeHandle handle;
    std::vector<std::string> trace;
    handle.AddCompletionCallback([&] { trace.push_back("attached before"); });
    // The task attaches its callback during this call, when it reaches its co_await. That puts it
    // second of three, between "attached before" and "attached after", which is the order the
    // trace below expects.
    auto task = AwaitHandle(handle, trace);
    handle.AddCompletionCallback([&] { trace.push_back("attached after"); });
    runtime.Step(0.1f);
    EXPECT_FALSE(task.IsDone()) << "the task waits for the handle, not for frames";

    handle.Complete(5);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"awaiting", "attached before", "resumed with 5", "attached after"}))
        << "the task should resume from its own callback, in the order the callbacks were attached";
    EXPECT_EQ(task.Result(), 5);
}

TEST(CompletionAwaiterTests, AnAlreadyCompletedHandleDoesNotWait)
{
    engine::Runtime runtime;
    FakeHandle handle;
    // Completes with no callbacks attached. Whatever is attached from now on would not be called,
    // so the await has to take the result 9 without suspending.
    handle.Complete(9);
    std::vector<std::string> trace;
    auto task = AwaitHandle(handle, trace);
    ASSERT_TRUE(task.IsDone()) << "awaiting a completed handle should go straight on";
    EXPECT_EQ(task.Result(), 9);
}

TEST(CompletionAwaiterTests, AHandleThatCallsBackWhileAttachingDoesNotSuspend)
{
    engine::Runtime runtime;
    FakeHandle handle;
    handle.SetCompletesOnAttach();
    std::vector<std::string> trace;
    // The callback fires while the await is still attaching it, before the attaching call has
    // returned. The await has to notice this and go on, as no further call will come.
    auto task = AwaitHandle(handle, trace);
    ASSERT_TRUE(task.IsDone()) << "the task should go on at once, not wait for a callback that has run";
    EXPECT_EQ(task.Result(), 7);
}

// Shows that the handle's failure is thrown at the co_await, where an ordinary try block can catch
// it; the message then becomes the task's result.
Task<std::string> AwaitFailing(FakeHandle& handle)
{
    try
    {
        co_await handle;
    }
    catch (const std::runtime_error& e)
    {
        co_return e.what();
    }
    co_return "no failure";
}

TEST(CompletionAwaiterTests, AFailedHandleFailsTheAwaitingTask)
{
    engine::Runtime runtime;
    FakeHandle handle;
    auto task = AwaitFailing(handle);
    handle.Complete(0, std::make_exception_ptr(std::runtime_error("template 'Popup' not found")));
    EXPECT_EQ(task.Result(), "template 'Popup' not found");
}

TEST(CompletionAwaiterTests, AHandleWithoutResultOrFailureCanBeAwaited)
{
    engine::Runtime runtime;
    BareHandle handle;
    bool resumed = false;
    // The lambda captures nothing and takes its state as parameters. Parameters are kept in the
    // coroutine frame, while captures would live in the closure, a temporary that is gone at the
    // end of this statement, before the task resumes.
    auto task = [](BareHandle& h, bool& flag) -> Task<> {
        co_await h;
        flag = true;
    }(handle, resumed);
    handle.Complete();
    EXPECT_TRUE(resumed);
}

TEST(CompletionAwaiterTests, ACompletionOnAnotherThreadResumesOnTheMainThread)
{
    engine::Runtime runtime;
    FakeHandle handle;
    std::thread::id resumedOn;
    auto task = [](FakeHandle& h, std::thread::id& thread) -> Task<> {
        co_await h;
        thread = std::this_thread::get_id();
    }(handle, resumedOn);

    // Joining first means that Complete() has run to its end on the worker before the checks, so a
    // task that is still unfinished is waiting for the main thread and not for the worker.
    std::thread([&] { handle.Complete(); }).join();
    EXPECT_FALSE(task.IsDone()) << "the continuation must not run on the completing thread";
    runtime.Step(0.1f);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST(CompletionAwaiterTests, ACompletionAfterTheRuntimeEndedTouchesNothing)
{
    FakeHandle handle;
    bool resumed = false;
    // Declared outside the runtime's scope, so its state can still be read after the runtime has
    // been destroyed.
    Task<> task;
    {
        engine::Runtime runtime;
        task = [](FakeHandle& h, bool& flag) -> Task<> {
            co_await h;
            flag = true;
        }(handle, resumed);
    }
    // Calls whatever callback the wait left in the handle. The flag shows whether that reached the
    // task.
    handle.Complete();
    EXPECT_FALSE(resumed) << "a wait cancelled with its runtime must not resume later";
    EXPECT_TRUE(task.IsCancelled());
}

// A handle that can end cancelled (an asset operation) and never completes: once the runtime has
// cancelled the task's wait, nothing of the wait keeps the handle, so it goes with its last copy.
TEST(CompletionAwaiterTests, AWaitCancelledWithItsRuntimeLetsGoOfTheHandle)
{
    // Watches the handle's callbacks from outside. The lambda attached below holds a copy of held,
    // and the local held goes at the end of the scope, so the token expires only when the callback
    // list is freed as well.
    std::weak_ptr<int> token;
    Task<> task;
    {
        engine::Runtime runtime;
        const auto handle = engine::assets::InstantiationHandle::Start();
        const auto held = std::make_shared<int>(0);
        token = held;
        handle.AddCompletionCallback([held] {});
        task = [](const engine::assets::InstantiationHandle& h) -> Task<> { co_await h; }(handle);
        ASSERT_FALSE(task.IsDone());
    }
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_TRUE(token.expired()) << "the handle should have gone with its callbacks";
}

TEST(CompletionAwaiterTests, AHandleWithItsOwnAwaiterIsWaitedForByTheTaskLayer)
{
    // The handles are declared before the runtime's scope because orphan is completed after the
    // runtime has ended, when the callback stored in it still holds the coroutine handle it was
    // given.
    SelfAwaitingHandle survivor;
    SelfAwaitingHandle broken;
    broken.Broken = true;
    SelfAwaitingHandle orphan;
    std::string result;
    std::string failure;
    bool orphanResumed = false;
    {
        engine::Runtime runtime;
        auto first = [](SelfAwaitingHandle& h, std::string& out) -> Task<> { out = co_await h; }(survivor,
                                                                                                 result);
        auto second = [](SelfAwaitingHandle& h, std::string& out) -> Task<> {
            try
            {
                co_await h;
            }
            catch (const std::runtime_error& e)
            {
                out = e.what();
            }
        }(broken, failure);
        // Forgotten, so no Task object keeps this coroutine's frame alive once the runtime ends.
        [](SelfAwaitingHandle& h, bool& flag) -> Task<> {
            co_await h;
            flag = true;
        }(orphan, orphanResumed)
                                                     .Forget();
        // No step follows: the tasks go on inside Complete(), and both strings are set when it
        // returns.
        survivor.Complete();
        broken.Complete();
        EXPECT_EQ(result, "made") << "the handle's own result step gives the value";
        EXPECT_EQ(failure, "the scene ended first") << "and its failure";
    }
    orphan.Complete();
    EXPECT_FALSE(orphanResumed) << "a wait that ended with its runtime must not resume a freed frame";
}

} // namespace
