/*
 * Collects callbacks under a mutex and runs them on the thread that drains. Copies of the queue
 * share one block, so a copy may outlive the scheduler; after Close its posts are dropped.
 */
#include "engine/tasks/MainThreadQueue.h"

#include "engine/core/Log.h"
#include "engine/tasks/TaskScheduler.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine
{

struct MainThreadQueue::Shared
{
    std::mutex Mutex;
    std::vector<std::function<void()>> Actions;
    bool Closed = false;
    // Taken when the block is made: the thread that creates the queue counts as the main one.
    std::thread::id MainThread = std::this_thread::get_id();
};

MainThreadQueue::MainThreadQueue() : _shared(std::make_shared<Shared>()) {}

MainThreadQueue MainThreadQueue::Current() { return TaskScheduler::Current()->Queue(); }

void MainThreadQueue::Post(std::function<void()> action) const
{
    std::lock_guard lock(_shared->Mutex);
    if (!_shared->Closed)
    {
        _shared->Actions.push_back(std::move(action));
    }
}

bool MainThreadQueue::IsMainThread() const { return std::this_thread::get_id() == _shared->MainThread; }

void MainThreadQueue::Drain() const
{
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(_shared->Mutex);
        // Swapping the list out lets the actions run without the lock, so an action can call Post
        // without deadlocking.
        actions.swap(_shared->Actions);
    }
    // Actions posted while these run wait for the next frame.
    for (auto& action : actions)
    {
        try
        {
            action();
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("an action posted to the main thread failed: ") + e.what());
        }
    }
}

void MainThreadQueue::Close() const
{
    // Declared before the lock, so the dropped actions are destroyed after it is released and
    // their destructors may use the queue.
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(_shared->Mutex);
    _shared->Closed = true;
    dropped.swap(_shared->Actions);
}

} // namespace engine
