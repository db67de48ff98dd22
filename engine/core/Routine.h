#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine
{

// `co_await NextFrame()` inside a Routine: continue in the next frame's routine step.
struct NextFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

// A per-frame routine of a component: a coroutine that runs at once up to its first
// `co_await NextFrame()`, then resumes once per frame in the routine step of the frame
// (after updates, ticks and task continuations). It ends when its body returns, when it is
// stopped, or when its component is disabled or destroyed.
class Routine
{
public:
    struct promise_type
    {
        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }
        // The runtime resumes a routine once per frame, so it may wait only for the next frame:
        // an awaitable that resumes it by itself (a completion handle) would resume it twice.
        // Other waits belong in an engine::Task.
        NextFrame await_transform(NextFrame next) const noexcept { return next; }
        template <class A> void await_transform(A&&) const = delete;

        std::exception_ptr Failure;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine over to the runtime.
    std::coroutine_handle<promise_type> Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    void Reset()
    {
        if (_handle)
        {
            _handle.destroy();
            _handle = {};
        }
    }

    std::coroutine_handle<promise_type> _handle;
};

// Names a started routine so that it can be stopped.
struct RoutineHandle
{
    unsigned long Id = 0;
    [[nodiscard]] explicit operator bool() const { return Id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace engine
