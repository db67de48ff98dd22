#pragma once

#include "engine/tasks/MainThreadQueue.h"
#include "engine/tasks/Wait.h"

#include <functional>
#include <mutex>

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

    // For a handle that can end cancelled: how to read, when the callback comes, whether it did.
    // The check holds a copy of the handle and lets go of it when the wait ends, so that a wait
    // left in the callbacks of a handle that never completes does not keep that handle alive.
    void WatchCancellation(std::function<bool()> isCancelled);

    // The handle's completion callback; a cancelled completion ends the task without resuming it.
    void Complete();

protected:
    void OnEnd() override;

private:
    MainThreadQueue _queue;
    bool _attaching = false;
    bool _completedWhileAttaching = false;
    // Set on the main thread; read by Complete on whichever thread the callback comes.
    std::mutex _watchMutex;
    std::function<bool()> _isCancelled;

    void End(bool cancelled);
};

} // namespace engine
