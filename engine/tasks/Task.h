#pragma once

#include "engine/core/Routine.h"
#include "engine/tasks/AwaiterRef.h"
#include "engine/tasks/CompletionAwaiter.h"
#include "engine/tasks/FrameAwaiter.h"
#include "engine/tasks/TaskPromiseBase.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine
{

template <class T = void> class Task;

// Thrown by Task::Result of a task that was cancelled.
class TaskCancelled : public std::runtime_error
{
public:
    TaskCancelled() : std::runtime_error("the task was cancelled") {}
};

// What a task coroutine may await, besides anything with await_ready/await_suspend/await_resume:
// `co_await NextFrame()` waits one frame (FrameAwaiter), and a CompletionHandle is awaited
// directly (CompletionAwaiter), in place of any awaiter protocol of its own; a named awaiter is
// awaited in place (AwaiterRef).
class TaskAwaits : public TaskPromiseBase
{
public:
    FrameAwaiter await_transform(NextFrame) { return {}; }

    template <class H>
    requires CompletionHandle<std::remove_reference_t<H>> CompletionAwaiter<H> await_transform(H&& handle)
    {
        return CompletionAwaiter<H>(std::forward<H>(handle));
    }

    template <class A>
    requires(std::is_lvalue_reference_v<A> && !CompletionHandle<std::remove_reference_t<A>> &&
             requires(A awaiter) {
                 awaiter.await_ready();
             }) AwaiterRef<std::remove_reference_t<A>> await_transform(A&& awaiter)
    {
        return AwaiterRef<std::remove_reference_t<A>>(awaiter);
    }

    template <class A> A&& await_transform(A&& awaitable) { return std::forward<A>(awaitable); }
};

template <class T> class TaskPromise : public TaskAwaits
{
public:
    Task<T> get_return_object();

    template <class U>
    requires std::convertible_to<U&&, T>
    void return_value(U&& value)
    {
        _result.emplace(std::forward<U>(value));
        MarkSucceeded();
    }

    [[nodiscard]] T& Value() { return *_result; }

private:
    std::optional<T> _result;
};

template <> class TaskPromise<void> : public TaskAwaits
{
public:
    Task<void> get_return_object();

    void return_void() { MarkSucceeded(); }
    void Value() {}
};

// An asynchronous operation as a C++20 coroutine: a function returning Task<T> (or Task<>)
// that uses co_await / co_return.
//
// - It starts at once and runs synchronously up to its first wait; when that wait is not
//   needed (a finished task, a completed handle) it simply goes on.
// - Waiting happens only on the main thread, at awaitables of this layer (Delay, NextFrame,
//   completion handles, NextRaise, other tasks); every continuation resumes on the player loop.
// - `co_await task` gives the task's result or rethrows its failure; when the awaited task is
//   cancelled the awaiting one is cancelled with it (it does not resume).
// - Dropping the Task object, or Forget(), lets the task run on by itself (fire-and-forget).
//   A failure that nobody observed (no co_await, no Result) is written to the engine log as
//   "unobserved task failure: <message>", when the task ends detached or when its Task object
//   goes.
// - A lambda coroutine's captures live in the lambda object, which is usually gone by the time
//   the task resumes: give a task what it needs as parameters (they are copied into its frame).
template <class T> class [[nodiscard]] Task
{
public:
    using promise_type = TaskPromise<T>;

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other)
        {
            Forget();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Forget(); }

    [[nodiscard]] bool Valid() const { return static_cast<bool>(_handle); }
    // Finished in any way: succeeded, failed or cancelled.
    [[nodiscard]] bool IsDone() const { return Promise().IsDone(); }
    [[nodiscard]] bool IsSucceeded() const
    {
        return Promise().CurrentState() == TaskPromiseBase::State::Succeeded;
    }
    [[nodiscard]] bool IsFailed() const { return Promise().CurrentState() == TaskPromiseBase::State::Failed; }
    [[nodiscard]] bool IsCancelled() const
    {
        return Promise().CurrentState() == TaskPromiseBase::State::Cancelled;
    }

    // The result of a finished task (nothing for Task<>); rethrows its failure, throws
    // TaskCancelled for a cancelled task. Reading it observes the failure.
    decltype(auto) Result()
    {
        promise_type& promise = Promise();
        if (!promise.IsDone())
        {
            throw std::logic_error("the task has not finished yet; co_await it instead of reading Result()");
        }
        if (promise.CurrentState() == TaskPromiseBase::State::Cancelled)
        {
            throw TaskCancelled();
        }
        if (std::exception_ptr failure = promise.TakeFailure())
        {
            std::rethrow_exception(failure);
        }
        if constexpr (!std::is_void_v<T>)
        {
            return static_cast<const T&>(promise.Value());
        }
    }

    // Lets the task run on by itself; this object becomes empty. A finished task is freed now
    // (reporting a failure nobody observed).
    void Forget()
    {
        if (_handle)
        {
            std::exchange(_handle, {}).promise().Detach();
        }
    }

    // `co_await task` of a temporary task moves the result out; of a named one, refers to it.
    auto operator co_await() && { return Awaiter<true>{&Promise()}; }
    auto operator co_await() & { return Awaiter<false>{&Promise()}; }

private:
    friend class TaskPromise<T>;
    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    [[nodiscard]] promise_type& Promise() const
    {
        if (!_handle)
        {
            throw std::logic_error("empty Task: it was moved from or forgotten");
        }
        return _handle.promise();
    }

    template <bool MOVE> struct Awaiter
    {
        promise_type* Awaited;

        [[nodiscard]] bool await_ready() const noexcept
        {
            return Awaited->IsDone() && Awaited->CurrentState() != TaskPromiseBase::State::Cancelled;
        }
        template <class P> void await_suspend(std::coroutine_handle<P> handle)
        {
            TaskPromiseBase& awaiting = TaskPromiseOf(handle);
            if (Awaited->CurrentState() == TaskPromiseBase::State::Cancelled)
            {
                // May free the awaiting frame, which holds this awaiter.
                awaiting.CancelWaiting();
                return;
            }
            Awaited->SetAwaiter(awaiting);
        }
        decltype(auto) await_resume() const
        {
            if (std::exception_ptr failure = Awaited->TakeFailure())
            {
                std::rethrow_exception(failure);
            }
            if constexpr (std::is_void_v<T>)
            {
                return;
            }
            else if constexpr (MOVE)
            {
                return T(std::move(Awaited->Value()));
            }
            else
            {
                return static_cast<const T&>(Awaited->Value());
            }
        }
    };

    std::coroutine_handle<promise_type> _handle;
};

template <class T> Task<T> TaskPromise<T>::get_return_object()
{
    auto handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
    Bind(handle);
    return Task<T>(handle);
}

inline Task<void> TaskPromise<void>::get_return_object()
{
    auto handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
    Bind(handle);
    return Task<void>(handle);
}

} // namespace engine
