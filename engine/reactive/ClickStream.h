#pragma once

#include "engine/reactive/ObserverList.h"
#include "engine/tasks/GameTimeCounter.h"
#include "engine/tasks/TaskScheduler.h"

#include <functional>
#include <memory>

namespace engine
{

// Collects clicks and hands them out in groups: each click goes into the buffer and starts a
// quiet time anew; once the quiet time has passed without a further click, the buffered clicks
// are released as one group (observers get the number of clicks) and the buffer starts empty.
// The quiet time is game time, counted like a task delay (GameTimeCounter) and tested once per
// frame in the Tasks step; a click and its quiet time need a running Runtime.
class ClickStream
{
public:
    explicit ClickStream(float quietSeconds) : _quiet(quietSeconds) {}
    ~ClickStream();
    ClickStream(const ClickStream&) = delete;
    ClickStream& operator=(const ClickStream&) = delete;

    void Click();
    // The observer gets the number of clicks in each released group.
    Subscription Subscribe(std::function<void(int clickCount)> observer)
    {
        return _groups.Add(std::move(observer));
    }

    [[nodiscard]] int BufferedClicks() const { return _buffered; }

private:
    void OnFrame();
    void StopWatching();

    GameTimeCounter _quiet;
    int _buffered = 0;
    ObserverList<int> _groups;
    std::weak_ptr<TaskScheduler> _scheduler;
    TaskScheduler::CallbackId _frameCallback = 0;
};

} // namespace engine
