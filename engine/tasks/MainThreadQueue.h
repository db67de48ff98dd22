#pragma once

#include <functional>
#include <memory>

namespace engine
{

// The one way from another thread onto the player loop. Take the queue on the main thread
// (Current), hand it to the code that calls back from elsewhere, and post from there: every
// posted action runs on the main thread at the start of the next FramePhase::Tasks step, in
// the order posted. Nothing else in the task layer crosses threads; task continuations always
// resume on the main thread. Actions posted after the Runtime has ended are dropped.
class MainThreadQueue
{
public:
    // The queue of the current Runtime's player loop. Main thread only.
    [[nodiscard]] static MainThreadQueue Current();

    // Thread-safe.
    void Post(std::function<void()> action) const;
    // True on the thread that runs the player loop.
    [[nodiscard]] bool IsMainThread() const;

private:
    friend class TaskScheduler;
    struct Shared;

    MainThreadQueue();
    // Runs what has been posted so far; an action that throws is logged and the rest still run.
    void Drain() const;
    // Drops what is queued and refuses later posts.
    void Close() const;

    std::shared_ptr<Shared> _shared;
};

} // namespace engine
