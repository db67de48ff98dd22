/*
 * The first click of a burst hooks a per-frame check into the current scheduler; later clicks only
 * restart the quiet time, and the check unhooks itself before releasing the group.
 */
#include "engine/reactive/ClickStream.h"

#include "engine/core/Time.h"

namespace engine
{

ClickStream::~ClickStream() { StopWatching(); }

void ClickStream::Click()
{
    ++_buffered;
    _quiet.Restart(Time::FrameCount());
    if (_scheduler.expired())
    {
        // Watch the quiet time only while clicks are buffered, with the current Runtime.
        const auto scheduler = TaskScheduler::Current();
        _scheduler = scheduler;
        _frameCallback = scheduler->AddFrameCallback([this] { OnFrame(); });
    }
}

void ClickStream::OnFrame()
{
    const auto scheduler = _scheduler.lock();
    if (scheduler == nullptr || _buffered == 0 || !_quiet.Advance(scheduler->Clock()))
    {
        return;
    }
    // Count and callback are reset before observers run, so a click made inside an observer of a
    // group of 3 starts a new group at 1.
    const int group = _buffered;
    _buffered = 0;
    StopWatching();
    _groups.Notify(group);
}

void ClickStream::StopWatching()
{
    if (const auto scheduler = _scheduler.lock())
    {
        scheduler->RemoveFrameCallback(_frameCallback);
    }
    _scheduler.reset();
    _frameCallback = 0;
}

} // namespace engine
