#pragma once

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace engine
{

// A multicast callback: listeners are added, removed and raised in the order they were added.
// A listener is removed either by the id Add returned or, for a member function, by the same
// (object, method) pair it was added with. Raising works on a copy, so a listener may add or
// remove listeners while it runs; a listener removed during a raise is not called after that.
template <class... Args> class Event
{
public:
    using ListenerId = unsigned long;

    ListenerId Add(std::function<void(Args...)> callback)
    {
        const ListenerId id = ++_nextId;
        _listeners.push_back({id, nullptr, {}, std::move(callback)});
        return id;
    }

    template <class T> ListenerId Add(T* object, void (T::*method)(Args...))
    {
        const ListenerId id = ++_nextId;
        _listeners.push_back(
            {id, object, MethodKey(method), [object, method](Args... args) { (object->*method)(args...); }});
        return id;
    }

    void Remove(ListenerId id)
    {
        std::erase_if(_listeners, [id](const Listener& l) { return l.Id == id; });
    }

    // Removes the first listener added with this (object, method) pair, like the removal of
    // a delegate made of the same method.
    template <class T> void Remove(T* object, void (T::*method)(Args...))
    {
        const auto key = MethodKey(method);
        for (auto it = _listeners.begin(); it != _listeners.end(); ++it)
        {
            if (it->Object == object && it->Method == key)
            {
                _listeners.erase(it);
                return;
            }
        }
    }

    void Raise(Args... args) const
    {
        const auto snapshot = _listeners;
        for (const auto& listener : snapshot)
        {
            if (StillListening(listener.Id))
            {
                listener.Callback(args...);
            }
        }
    }

    void Clear() { _listeners.clear(); }
    [[nodiscard]] bool Empty() const { return _listeners.empty(); }
    [[nodiscard]] std::size_t Count() const { return _listeners.size(); }

private:
    struct Listener
    {
        ListenerId Id;
        const void* Object;
        std::vector<unsigned char> Method;
        std::function<void(Args...)> Callback;
    };

    template <class M> static std::vector<unsigned char> MethodKey(M method)
    {
        std::vector<unsigned char> key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    [[nodiscard]] bool StillListening(ListenerId id) const
    {
        for (const auto& l : _listeners)
        {
            if (l.Id == id)
            {
                return true;
            }
        }
        return false;
    }

    std::vector<Listener> _listeners;
    ListenerId _nextId = 0;
};

} // namespace engine
