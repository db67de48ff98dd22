#pragma once

#include "engine/tasks/Wait.h"

#include <coroutine>

namespace engine
{

// What `co_await NextFrame()` becomes inside a Task: the task resumes in the Tasks step of the
// next frame (the first frame that begins after the wait began).
class FrameAwaiter
{
public:
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> handle) { Suspend(TaskPromiseOf(handle)); }
    void await_resume() const noexcept {}

private:
    void Suspend(TaskPromiseBase& task);

    WaitSlot _slot;
};

} // namespace engine
