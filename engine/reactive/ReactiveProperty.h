#pragma once

#include "engine/reactive/ObserverList.h"

#include <functional>
#include <utility>

namespace engine
{

// A value that tells its observers about changes. Subscribe calls the observer at once with the
// current value, then again after every SetValue that changes the value (compared with ==);
// setting an equal value notifies nobody. Observers are called in the order they subscribed.
template <class T> class ReactiveProperty
{
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T value) : _value(std::move(value)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    [[nodiscard]] const T& Value() const { return _value; }

    void SetValue(T value)
    {
        if (value == _value)
        {
            return;
        }
        _value = std::move(value);
        _observers.Notify(_value);
    }

    Subscription Subscribe(std::function<void(const T&)> observer)
    {
        auto subscription = _observers.Add(observer);
        observer(_value);
        return subscription;
    }

    [[nodiscard]] std::size_t ObserverCount() const { return _observers.Count(); }

private:
    T _value{};
    ObserverList<const T&> _observers;
};

} // namespace engine
