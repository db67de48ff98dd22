#pragma once

#include "engine/core/Event.h"
#include "engine/core/Forward.h"
#include "engine/tasks/MainThreadQueue.h"
#include "engine/tasks/Wait.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine
{

// The task layer's part of the player loop, one per Runtime. It installs itself on first use
// with hooks on three steps of FramePhase::Tasks; the hooks own it, so it ends with its Runtime,
// and the next Runtime gets a new one. In every frame it runs, in TasksStep order (between the
// first two, the asset completions run): the actions posted from other threads, the frame step
// of every pending wait (in the order the waits began), then the frame callbacks (in the order
// added). When the Runtime ends, every wait still pending is cancelled: its task never resumes
// and, if nothing owns it, its frame is freed.
class TaskScheduler
{
public:
    using CallbackId = Event<>::ListenerId;

    // The scheduler of the current Runtime, installed if it is not yet. Main thread only.
    [[nodiscard]] static std::shared_ptr<TaskScheduler> Current();

    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler();

    // Makes a wait of type W, lets the awaiter's slot hold it and registers it.
    template <class W, class... Args> static std::shared_ptr<W> Begin(WaitSlot& slot, Args&&... args)
    {
        const auto scheduler = Current();
        auto wait = std::make_shared<W>(std::forward<Args>(args)...);
        slot.Hold(wait);
        scheduler->Register(wait);
        return wait;
    }

    void Register(std::shared_ptr<Wait> wait);
    [[nodiscard]] std::size_t PendingWaits() const;

    // A callback run once per Tasks step until removed.
    CallbackId AddFrameCallback(std::function<void()> callback);
    void RemoveFrameCallback(CallbackId id);

    [[nodiscard]] const MainThreadQueue& Queue() const { return _queue; }
    [[nodiscard]] const GameClock& Clock() const { return *_clock; }

private:
    explicit TaskScheduler(Runtime& runtime);
    void RunPostedActions();
    void RunWaits();
    void RunFrameCallbacks();

    Runtime* _runtime;
    const GameClock* _clock;
    MainThreadQueue _queue;
    std::vector<std::shared_ptr<Wait>> _waits;
    Event<> _callbacks;
};

} // namespace engine
