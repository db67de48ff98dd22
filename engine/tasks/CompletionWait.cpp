#include "engine/tasks/CompletionWait.h"

namespace engine
{

CompletionWait::CompletionWait(TaskPromiseBase& task) : Wait(task), _queue(MainThreadQueue::Current()) {}

bool CompletionWait::EndAttach()
{
    _attaching = false;
    if (_completedWhileAttaching)
    {
        Abandon(); // the task goes on without suspending
        return false;
    }
    return true;
}

void CompletionWait::WatchCancellation(std::function<bool()> isCancelled)
{
    const std::lock_guard lock(_watchMutex);
    _isCancelled = std::move(isCancelled);
}

void CompletionWait::OnEnd()
{
    std::function<bool()> check;
    {
        const std::lock_guard lock(_watchMutex);
        check = std::move(_isCancelled);
        _isCancelled = nullptr;
    }
    // The handle's copy goes here, outside the lock: it may be the handle's last owner.
}

void CompletionWait::Complete()
{
    bool cancelled = false;
    {
        const std::lock_guard lock(_watchMutex);
        cancelled = _isCancelled && _isCancelled();
    }
    if (!_queue.IsMainThread())
    {
        _queue.Post([self = std::static_pointer_cast<CompletionWait>(shared_from_this()), cancelled] {
            self->End(cancelled);
        });
        return;
    }
    if (_attaching)
    {
        // The task goes on at once and reads the handle's own outcome.
        _completedWhileAttaching = true;
        return;
    }
    End(cancelled);
}

void CompletionWait::End(bool cancelled)
{
    if (cancelled)
    {
        Cancel();
    }
    else
    {
        Finish();
    }
}

} // namespace engine
