#include "engine/tasks/Wait.h"

namespace engine
{

bool Wait::End()
{
    if (_ended)
    {
        return false;
    }
    _ended = true;
    OnEnd();
    return true;
}

void Wait::Finish()
{
    // The resumed task may drop the last other owner of this wait.
    const auto keepAlive = shared_from_this();
    if (End())
    {
        _task->Resume();
    }
}

void Wait::Cancel()
{
    const auto keepAlive = shared_from_this();
    if (End())
    {
        _task->CancelWaiting();
    }
}

void Wait::Abandon() { End(); }

} // namespace engine
