#pragma once

#include "engine/tasks/CompletionWait.h"
#include "engine/tasks/TaskScheduler.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine
{

// Anything that finishes later and says so through callbacks: an asset instantiation or scene
// load handle, for instance. What the task layer needs of it:
//   bool IsDone() const                                   true once it has completed (in any way)
//   AddCompletionCallback(std::function<void()> callback) runs the callback on completion, in the
//                                                         order attached (at once, or soon, when
//                                                         already done)
// optionally
//   bool IsCancelled() const              true when it ended because nobody wants it any more
//                                         (a released handle): an awaiting task then ends
//                                         cancelled, without resuming
// and, for what `co_await handle` evaluates to, the first of these that it has:
//   await_resume()                        its own result step, which may throw for a failure
//   std::exception_ptr Failure() const    a failed completion, rethrown in the awaiting task;
//   Result()                              then this is the value
// A Task awaits such a handle directly, `co_await handle;`, through CompletionAwaiter, even when
// the handle has an awaiter protocol of its own: the task layer's wait is cancelled with the
// Runtime and never resumes a frame that has gone.
template <class H>
concept CompletionHandle = requires(H& handle, std::function<void()> callback)
{
    {
        handle.IsDone()
        } -> std::convertible_to<bool>;
    handle.AddCompletionCallback(std::move(callback));
};

template <class H>
concept CompletionHandleWithFailure = requires(const H& handle)
{
    {
        handle.Failure()
        } -> std::convertible_to<std::exception_ptr>;
};

template <class H>
concept CompletionHandleWithCancellation = std::copy_constructible<H> && requires(const H& handle)
{
    {
        handle.IsCancelled()
        } -> std::convertible_to<bool>;
};

template <class H>
concept CompletionHandleWithResult = requires(H& handle)
{
    handle.Result();
};

template <class H>
concept CompletionHandleWithResume = requires(H& handle)
{
    handle.await_resume();
};

// Awaits a CompletionHandle: no wait at all when it is already done, otherwise the task resumes
// from the handle's completion callback (see CompletionWait for threads). An lvalue handle is
// awaited in place and must outlive the wait; an rvalue one is moved into the awaiter.
template <class H> class CompletionAwaiter
{
public:
    explicit CompletionAwaiter(H&& handle) : _handle(std::forward<H>(handle)) {}

    [[nodiscard]] bool await_ready() { return static_cast<bool>(_handle.IsDone()); }

    template <class P> bool await_suspend(std::coroutine_handle<P> handle)
    {
        auto wait = TaskScheduler::Begin<CompletionWait>(_slot, TaskPromiseOf(handle));
        wait->BeginAttach();
        if constexpr (CompletionHandleWithCancellation<Stored>)
        {
            // A copy: the callback may run after this awaiter's frame has gone. The wait holds
            // it, not the callback, and lets go of it when it ends.
            wait->WatchCancellation(
                [handle = Stored(_handle)] { return static_cast<bool>(handle.IsCancelled()); });
        }
        _handle.AddCompletionCallback([wait] { wait->Complete(); });
        return wait->EndAttach();
    }

    decltype(auto) await_resume()
    {
        if constexpr (CompletionHandleWithResume<Stored>)
        {
            return _handle.await_resume();
        }
        else
        {
            if constexpr (CompletionHandleWithFailure<Stored>)
            {
                if (std::exception_ptr failure = _handle.Failure())
                {
                    std::rethrow_exception(failure);
                }
            }
            if constexpr (CompletionHandleWithResult<Stored>)
            {
                return _handle.Result();
            }
        }
    }

private:
    using Stored = std::remove_reference_t<H>;

    // A reference for an lvalue handle, the handle itself for an rvalue.
    std::conditional_t<std::is_lvalue_reference_v<H>, H, Stored> _handle;
    WaitSlot _slot;
};

} // namespace engine
