#pragma once

#include "engine/tasks/MainThreadQueue.h"
#include "engine/tasks/Wait.h"

namespace engine
{

// A task waiting for a completion handle's callback (see CompletionAwaiter). The callback may
// arrive on any thread: on the main thread it resumes the task at once, inside the handle's
// run of its callbacks, so callbacks attached earlier have run and later ones run after the
// task's next wait; from any other thread it is posted to the MainThreadQueue.
class CompletionWait final : public Wait
{
public:
    explicit CompletionWait(TaskPromiseBase& task);

    // Brackets the attaching of the callback, for handles that call it back during the attach.
    void BeginAttach() { _attaching = true; }
    // True when the task has to suspend; false when the handle completed during the attach.
    [[nodiscard]] bool EndAttach();

    // The handle's completion callback; a cancelled completion ends the task without resuming it.
    void Complete(bool cancelled = false);

private:
    MainThreadQueue _queue;
    bool _attaching = false;
    bool _completedWhileAttaching = false;

    void End(bool cancelled);
};

} // namespace engine
