#pragma once

#include "engine/core/GameClock.h"
#include "engine/tasks/TaskPromiseBase.h"

#include <coroutine>
#include <memory>
#include <type_traits>

namespace engine
{

// One task suspended at one wait (a delay, a frame, a completion handle, an event). The wait
// ends once, in one of three ways: Finish resumes the task; Cancel stops the task without
// resuming it (TaskPromiseBase::CancelWaiting); Abandon, called when the task's frame goes
// away, just lets go. Waits are registered with the TaskScheduler, which gives them the
// frame step and cancels those still pending when the Runtime ends.
class Wait : public std::enable_shared_from_this<Wait>
{
public:
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;
    virtual ~Wait() = default;

    [[nodiscard]] bool Ended() const { return _ended; }
    void Finish();
    void Cancel();
    void Abandon();

    // Runs once per frame in FramePhase::Tasks while the wait is pending.
    virtual void OnFrame(const GameClock& /*clock*/) {}

protected:
    explicit Wait(TaskPromiseBase& task) : _task(&task) {}

    // Releases what the wait holds (listeners, registrations) when it ends in any way.
    virtual void OnEnd() {}

private:
    // Marks the wait ended; false when it already was.
    bool End();

    TaskPromiseBase* _task;
    bool _ended = false;
};

// The promise of the task that suspends at an awaitable of this layer.
template <class P> TaskPromiseBase& TaskPromiseOf(std::coroutine_handle<P> handle)
{
    static_assert(std::is_base_of_v<TaskPromiseBase, P>,
                  "this awaitable waits only inside an engine::Task coroutine; make the function return "
                  "engine::Task<>");
    return handle.promise();
}

// What an awaiter keeps of its wait. When the awaiter is destroyed (its task's frame goes away)
// before the wait has ended, the wait is abandoned so that it never touches the frame again.
class WaitSlot
{
public:
    WaitSlot() = default;
    WaitSlot(WaitSlot&& other) noexcept = default;
    WaitSlot& operator=(WaitSlot&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            _wait = std::move(other._wait);
        }
        return *this;
    }
    WaitSlot(const WaitSlot&) = delete;
    WaitSlot& operator=(const WaitSlot&) = delete;
    ~WaitSlot() { Reset(); }

    void Hold(std::shared_ptr<Wait> wait)
    {
        Reset();
        _wait = std::move(wait);
    }

private:
    void Reset()
    {
        if (_wait)
        {
            _wait->Abandon();
            _wait.reset();
        }
    }

    std::shared_ptr<Wait> _wait;
};

} // namespace engine
