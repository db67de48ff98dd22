#pragma once

#include <coroutine>
#include <exception>

namespace engine
{

// The state every task coroutine shares, whatever its result type. Awaitables of this layer
// talk to a waiting task only through this base: they resume it when their wait is over, or
// cancel it when the wait ends without an outcome (a cancelled delay, a destroyed button).
//
// Who frees a task's coroutine frame: the Task object while it exists; once the Task object
// is gone (dropped, or Forget called) the coroutine frees itself when it finishes or is
// cancelled. A task awaited by another task is held by the awaiting task's frame.
class TaskPromiseBase
{
public:
    enum class State
    {
        Running,   // started and not finished; it may be suspended at a wait
        Succeeded, // returned normally
        Failed,    // ended with an exception
        Cancelled, // stopped at a wait that ended without resuming it
    };

    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    [[nodiscard]] State CurrentState() const { return _state; }
    [[nodiscard]] bool IsDone() const { return _state != State::Running; }

    // Continues the task suspended at a wait. Only the wait it is suspended at may call this,
    // and only on the main thread.
    void Resume() { _self.resume(); }

    // Ends the task at the wait it is suspended at, without resuming it: no code after the
    // wait runs. A task awaiting this one is cancelled the same way, up the chain. A detached
    // task's frame is destroyed at once (its locals are destroyed quietly); an owned one stays
    // suspended until its Task object goes. Nothing is logged: cancellation is not a failure.
    void CancelWaiting();

    // Called by Task when its owner lets go of the coroutine.
    void Detach();
    // Makes `awaiter` the task that continues when this one finishes.
    void SetAwaiter(TaskPromiseBase& awaiter);
    void ClearAwaiter() { _awaiter = nullptr; }
    // The failure of a finished task, and a mark that someone has seen it.
    [[nodiscard]] std::exception_ptr TakeFailure()
    {
        _observed = true;
        return _failure;
    }
    // Writes a failure that nobody observed to the engine log, once.
    void ReportIfUnobserved();

    // Coroutine machinery.
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter
    {
        bool await_ready() const noexcept { return false; }
        template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept
        {
            return handle.promise().Finished();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept
    {
        _failure = std::current_exception();
        _state = State::Failed;
    }

protected:
    void Bind(std::coroutine_handle<> self) { _self = self; }
    void MarkSucceeded() { _state = State::Succeeded; }

private:
    // At the final suspension: hands control to the awaiting task, or frees a detached frame.
    std::coroutine_handle<> Finished() noexcept;

    std::coroutine_handle<> _self;
    TaskPromiseBase* _awaiter = nullptr;
    std::exception_ptr _failure;
    State _state = State::Running;
    bool _detached = false;
    bool _observed = false;
};

} // namespace engine
