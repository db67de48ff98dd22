/*
 * Settles what follows when a task finishes, is cancelled or loses its owner. Control or
 * cancellation passes to the awaiting task if there is one; otherwise a detached frame is
 * destroyed, while an owned one stays for its Task object.
 */
#include "engine/tasks/TaskPromiseBase.h"

#include "engine/core/ExceptionMessage.h"
#include "engine/core/Log.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace engine
{

void TaskPromiseBase::CancelWaiting()
{
    _state = State::Cancelled;
    if (TaskPromiseBase* awaiter = std::exchange(_awaiter, nullptr))
    {
        // The awaiting task's frame holds this task; cancelling it may free this frame, so
        // nothing of this object is touched afterwards.
        awaiter->CancelWaiting();
        return;
    }
    if (_detached)
    {
        _self.destroy();
    }
}

void TaskPromiseBase::Detach()
{
    _awaiter = nullptr;
    // A running task is only marked here; Finished or CancelWaiting frees its frame later.
    if (_state == State::Running)
    {
        _detached = true;
        return;
    }
    ReportIfUnobserved();
    _self.destroy();
}

void TaskPromiseBase::SetAwaiter(TaskPromiseBase& awaiter)
{
    if (_awaiter != nullptr)
    {
        throw std::logic_error("a task is already awaited by another task; await each task once");
    }
    _awaiter = &awaiter;
}

void TaskPromiseBase::ReportIfUnobserved()
{
    if (_state != State::Failed || _observed)
    {
        return;
    }
    _observed = true;
    Log::Error("unobserved task failure: " + ExceptionMessage(_failure));
}

std::coroutine_handle<> TaskPromiseBase::Finished() noexcept
{
    if (TaskPromiseBase* awaiter = std::exchange(_awaiter, nullptr))
    {
        // Returning the handle resumes the awaiting task by symmetric transfer, so long chains of
        // tasks do not nest on the stack.
        return awaiter->_self;
    }
    if (_detached)
    {
        // Must come before destroy, since the stored failure lives in the frame.
        ReportIfUnobserved();
        _self.destroy();
    }
    return std::noop_coroutine();
}

} // namespace engine
