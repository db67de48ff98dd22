#pragma once

#include "engine/core/Event.h"
#include "engine/reactive/Subscription.h"

#include <functional>
#include <memory>

namespace engine
{

// The observers of a reactive source, notified in the order they subscribed. Subscriptions
// refer to the list weakly, so one may be disposed after its source is gone.
template <class... Args> class ObserverList
{
public:
    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

    Subscription Add(std::function<void(Args...)> observer)
    {
        const auto id = _observers->Add(std::move(observer));
        std::weak_ptr<Event<Args...>> observers = _observers;
        return Subscription([observers, id] {
            if (auto list = observers.lock())
            {
                list->Remove(id);
            }
        });
    }

    void Notify(Args... args) const
    {
        // A copy of the pointer keeps the list alive if an observer destroys the source.
        const auto observers = _observers;
        observers->Raise(args...);
    }

    [[nodiscard]] std::size_t Count() const { return _observers->Count(); }

private:
    std::shared_ptr<Event<Args...>> _observers = std::make_shared<Event<Args...>>();
};

} // namespace engine
