#include "engine/tasks/TaskScheduler.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine
{

namespace
{
// The scheduler of the running Runtime; it expires when that Runtime's hooks are destroyed.
std::weak_ptr<TaskScheduler> g_scheduler;
} // namespace

std::shared_ptr<TaskScheduler> TaskScheduler::Current()
{
    Runtime& runtime = Runtime::Current();
    if (auto scheduler = g_scheduler.lock(); scheduler != nullptr && scheduler->_runtime == &runtime)
    {
        return scheduler;
    }
    std::shared_ptr<TaskScheduler> scheduler(new TaskScheduler(runtime));
    // Each part runs in its own step of the frame's task phase (see TasksStep); the hooks own
    // the scheduler.
    runtime.AddHook(TasksStep::PostedActions, [scheduler] { scheduler->RunPostedActions(); });
    runtime.AddHook(TasksStep::TaskWaits, [scheduler] { scheduler->RunWaits(); });
    runtime.AddHook(TasksStep::FrameCallbacks, [scheduler] { scheduler->RunFrameCallbacks(); });
    g_scheduler = scheduler;
    return scheduler;
}

TaskScheduler::TaskScheduler(Runtime& runtime) : _runtime(&runtime), _clock(&runtime.Clock()) {}

TaskScheduler::~TaskScheduler()
{
    _queue.Close();
    _callbacks.Clear();
    // Cancelling a wait can free task frames whose locals end other waits; work on a copy.
    const auto pending = std::move(_waits);
    _waits.clear();
    for (const auto& wait : pending)
    {
        wait->Cancel();
    }
}

void TaskScheduler::Register(std::shared_ptr<Wait> wait) { _waits.push_back(std::move(wait)); }

std::size_t TaskScheduler::PendingWaits() const
{
    return static_cast<std::size_t>(
        std::count_if(_waits.begin(), _waits.end(), [](const auto& wait) { return !wait->Ended(); }));
}

TaskScheduler::CallbackId TaskScheduler::AddFrameCallback(std::function<void()> callback)
{
    return _callbacks.Add(std::move(callback));
}

void TaskScheduler::RemoveFrameCallback(CallbackId id) { _callbacks.Remove(id); }

void TaskScheduler::RunPostedActions() { _queue.Drain(); }

void TaskScheduler::RunWaits()
{
    // Waits that begin during this step (continuations waiting again) get their first frame
    // step in the next frame.
    const auto waits = _waits;
    for (const auto& wait : waits)
    {
        if (!wait->Ended())
        {
            wait->OnFrame(*_clock);
        }
    }
    std::erase_if(_waits, [](const auto& wait) { return wait->Ended(); });
}

void TaskScheduler::RunFrameCallbacks() { _callbacks.Raise(); }

} // namespace engine
