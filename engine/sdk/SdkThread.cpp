#include "engine/sdk/SdkThread.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <exception>
#include <utility>

namespace engine::sdk
{

SdkThread::SdkThread(std::string name)
    : _name(std::move(name)), _mainThread(MainThreadQueue::Current()), _runtime(&Runtime::Current()),
      _thread([this] { Loop(); })
{
    _barrierHook = _runtime->AddHook(FramePhase::Tick, [this] { WaitUntilIdle(); });
}

SdkThread::~SdkThread()
{
    if (Runtime::HasCurrent() && &Runtime::Current() == _runtime)
    {
        _runtime->RemoveHook(_barrierHook);
    }
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void SdkThread::Run(std::function<void()> work)
{
    {
        std::lock_guard lock(_mutex);
        _work.push_back(std::move(work));
        _unfinished.fetch_add(1, std::memory_order_relaxed);
    }
    _changed.notify_all();
}

void SdkThread::ToMainThread(std::function<void()> callback) const
{
    _mainThread.Post([alive = std::weak_ptr<int>(_alive), callback = std::move(callback)]() {
        if (!alive.expired())
        {
            callback();
        }
    });
}

void SdkThread::RunThenCallBack(std::function<void()> work, std::function<void()> callback)
{
    Run([this, work = std::move(work), callback = std::move(callback)]() mutable {
        work();
        ToMainThread(std::move(callback));
    });
}

void SdkThread::WaitUntilIdle()
{
    // Nothing unfinished: the acquire pairs with the release of the last work's end, so what that
    // work wrote is seen here as it would be after taking the lock.
    if (_unfinished.load(std::memory_order_acquire) == 0)
    {
        return;
    }
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _work.empty() && !_busy; });
}

void SdkThread::Loop()
{
    std::unique_lock lock(_mutex);
    while (true)
    {
        _changed.wait(lock, [this] { return _stopping || !_work.empty(); });
        if (_work.empty())
        {
            return; // stopping, and nothing is left to do
        }
        std::function<void()> work = std::move(_work.front());
        _work.pop_front();
        _busy = true;
        lock.unlock();
        try
        {
            work();
        }
        catch (const std::exception& e)
        {
            // The engine log is written from the main thread only; the failure goes there.
            ToMainThread([name = _name, message = std::string(e.what())]() {
                Log::Error(name + ": work on the SDK's thread failed: " + message);
            });
        }
        lock.lock();
        _busy = false;
        _unfinished.fetch_sub(1, std::memory_order_release);
        _changed.notify_all();
    }
}

} // namespace engine::sdk
