#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Wait.h"

#include <coroutine>
#include <memory>

namespace engine
{

// A task waiting for the next raise of an event that belongs to an engine object (a button's
// click event, say). The listener is added when the wait begins, after the listeners the
// event already has, so the event's own listeners run first and the task resumes inside the
// same raise, as the last listener. The listener is removed when the wait ends.
//
// The wait is cancelled, without resuming, in the Tasks step after the owner is destroyed or
// after its listener was removed by someone else (a remove-all, the event's end); a task
// cancelled this way stops as described for Delay. The event must live while its owner does.
template <class... Args> class EventWait final : public Wait
{
public:
    EventWait(TaskPromiseBase& task, Event<Args...>& event, std::weak_ptr<void> ownerLife)
        : Wait(task), _event(&event), _ownerLife(std::move(ownerLife))
    {
    }

    void Listen()
    {
        auto listener = std::make_shared<char>(0);
        _listener = listener;
        auto self = std::static_pointer_cast<EventWait>(shared_from_this());
        _listenerId = _event->Add([self, listener](Args...) { self->Finish(); });
    }

    void OnFrame(const GameClock& /*clock*/) override
    {
        if (!Listening())
        {
            Cancel();
        }
    }

protected:
    void OnEnd() override
    {
        if (Listening())
        {
            _event->Remove(_listenerId);
        }
    }

private:
    [[nodiscard]] bool Listening() const { return !_ownerLife.expired() && !_listener.expired(); }

    Event<Args...>* _event;
    std::weak_ptr<void> _ownerLife;
    std::weak_ptr<void> _listener;
    typename Event<Args...>::ListenerId _listenerId = 0;
};

// `co_await NextRaise(event, owner)` inside a Task: see EventWait.
template <class... Args> class EventAwaiter
{
public:
    EventAwaiter(Event<Args...>& event, const Object& owner) : _event(&event), _ownerLife(owner.LifeToken())
    {
    }

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> handle)
    {
        TaskPromiseBase& task = TaskPromiseOf(handle);
        if (_ownerLife.expired())
        {
            // The owner is already gone: the raise can never come. This may free the frame
            // that holds this awaiter; nothing of it is touched afterwards.
            task.CancelWaiting();
            return;
        }
        TaskScheduler::Begin<EventWait<Args...>>(_slot, task, *_event, _ownerLife)->Listen();
    }
    void await_resume() const noexcept {}

private:
    Event<Args...>* _event;
    std::weak_ptr<void> _ownerLife;
    WaitSlot _slot;
};

template <class... Args>
[[nodiscard]] EventAwaiter<Args...> NextRaise(Event<Args...>& event, const Object& owner)
{
    return EventAwaiter<Args...>(event, owner);
}

} // namespace engine
