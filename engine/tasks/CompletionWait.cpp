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

void CompletionWait::Complete()
{
    if (!_queue.IsMainThread())
    {
        _queue.Post([self = shared_from_this()] { self->Finish(); });
        return;
    }
    if (_attaching)
    {
        _completedWhileAttaching = true;
        return;
    }
    Finish();
}

} // namespace engine
