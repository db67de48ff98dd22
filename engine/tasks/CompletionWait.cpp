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

void CompletionWait::Complete(bool cancelled)
{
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
