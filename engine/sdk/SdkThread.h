#pragma once

#include "engine/core/Forward.h"
#include "engine/tasks/MainThreadQueue.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine::sdk
{

// The thread of one local SDK stand-in, and the one way its callbacks reach the game.
//
// The platform SDKs the game talks to do their work on threads of their own and call back from
// there. The stand-ins in engine/sdk do the same: each owns an SdkThread, does its work on it
// (Run) and hands every callback meant for game code to the player loop (ToMainThread), which
// posts it on MainThreadQueue. Game code therefore only ever runs on the main thread, touches
// its fields there and fires its signals there, and needs no lock.
//
// The player loop waits, at the start of its DI tick step (FramePhase::Tick), until the thread
// has finished the work handed in so far. A result therefore reaches the game in the Tasks step
// of the same frame when the call was made during input or update, and of the next frame
// otherwise: the work runs beside the main loop, yet headless runs and tests see the same frames
// every time.
//
// A callback posted by a stand-in that has been destroyed before the main thread got to it is
// dropped, so a callback never reaches an SDK user that went with its stand-in.
class SdkThread final
{
public:
    // Made on the main thread while a Runtime runs; the callbacks go to that Runtime's loop.
    explicit SdkThread(std::string name);
    // Runs the work already handed in, then ends the thread. Callbacks not yet delivered are
    // dropped.
    ~SdkThread();
    SdkThread(const SdkThread&) = delete;
    SdkThread& operator=(const SdkThread&) = delete;

    // Runs work on this thread, after the work handed in before it. Thread-safe.
    void Run(std::function<void()> work);
    // Hands callback to the main thread: it runs in the next Tasks step of the player loop, after
    // the callbacks posted before it. Thread-safe.
    void ToMainThread(std::function<void()> callback) const;
    // Runs work on this thread and hands callback to the main thread when it is done.
    void RunThenCallBack(std::function<void()> work, std::function<void()> callback);

    // Blocks until every piece of work handed in so far has run (tests; shutting down).
    void WaitUntilIdle();
    [[nodiscard]] bool IsCurrentThread() const { return std::this_thread::get_id() == _thread.get_id(); }
    [[nodiscard]] const std::string& Name() const { return _name; }

private:
    void Loop();

    std::string _name;
    MainThreadQueue _mainThread;
    Runtime* _runtime;
    unsigned long _barrierHook = 0;
    // Lives as long as this object; a posted callback holds it weakly to learn whether it may run.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _work;
    bool _busy = false;
    // The work handed in and not yet finished, read without the lock by the frame's barrier so
    // that a frame with nothing handed to the thread takes no lock.
    std::atomic<int> _unfinished{0};
    bool _stopping = false;
    std::thread _thread;
};

} // namespace engine::sdk
