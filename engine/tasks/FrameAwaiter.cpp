/*
 * Resumes a task in the first wait step whose frame number exceeds the one in which the wait
 * began.
 */
#include "engine/tasks/FrameAwaiter.h"

#include "engine/core/Time.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine
{

namespace
{

class FrameWait final : public Wait
{
public:
    explicit FrameWait(TaskPromiseBase& task) : Wait(task), _startFrame(Time::FrameCount()) {}

    void OnFrame(const GameClock& clock) override
    {
        // A wait begun early in frame 7 can still be stepped in frame 7; the strict comparison
        // holds it until 8.
        if (clock.FrameCount() > _startFrame)
        {
            Finish();
        }
    }

private:
    std::int64_t _startFrame;
};

} // namespace

void FrameAwaiter::Suspend(TaskPromiseBase& task) { TaskScheduler::Begin<FrameWait>(_slot, task); }

} // namespace engine
