#pragma once

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Wait.h"

#include <coroutine>

namespace engine
{

// `co_await Delay(seconds, token)` inside a Task waits that many seconds of scaled game time,
// counted in the Tasks step of each frame after the one in which the wait began (see
// GameTimeCounter): a time scale of 0 holds it, and it resumes in the step of the first frame
// by which the time has passed. A delay of 0 or less does not wait.
//
// When the token is cancelled while the delay waits (or already was), the delay ends without
// resuming: the awaiting task stops there for good, and so does every task awaiting it. A task
// that nobody owns any more (Forget, or its Task dropped) is then destroyed quietly, its locals
// with it; an owned one reads IsCancelled() and is freed with its Task. Nothing is logged.
class DelayAwaiter
{
public:
    DelayAwaiter(float seconds, CancellationToken token);

    [[nodiscard]] bool await_ready() const;
    template <class P> void await_suspend(std::coroutine_handle<P> handle) { Suspend(TaskPromiseOf(handle)); }
    void await_resume() const noexcept {}

private:
    void Suspend(TaskPromiseBase& task);

    float _seconds;
    CancellationToken _token;
    WaitSlot _slot;
};

[[nodiscard]] inline DelayAwaiter Delay(float seconds, CancellationToken token = {})
{
    return DelayAwaiter(seconds, std::move(token));
}

} // namespace engine
