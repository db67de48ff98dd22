#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine
{

// A multicast callback: listeners are added, removed and raised in the order they were added.
// A listener is removed either by the id Add returned or, for a member function, by the same
// (object, method) pair it was added with. A listener may add or remove listeners while it
// runs: the raise calls only the listeners present when it began, and a listener removed
// during a raise is not called after that.
//
// An event without listeners is one pointer wide (entities carry several), and a raise walks
// the listeners in place: removals during a raise leave a gap that the outermost raise closes
// once it ends, so raising copies nothing.
template <class... Args> class Event
{
public:
    using ListenerId = unsigned long;

    Event() = default;
    Event(const Event& other) : _state(other._state ? std::make_unique<State>(other.CopyState()) : nullptr) {}
    Event& operator=(const Event& other)
    {
        if (this != &other)
        {
            _state = other._state ? std::make_unique<State>(other.CopyState()) : nullptr;
        }
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event()
    {
        // Destroyed by one of its own listeners: the raise under way lets go of the listeners
        // once it is back.
        if (_state != nullptr && _state->Raising > 0)
        {
            _state->Orphaned = true;
            (void)_state.release();
        }
    }

    ListenerId Add(std::function<void(Args...)> callback)
    {
        State& state = Own();
        const ListenerId id = ++state.NextId;
        state.Listeners.push_back(std::make_unique<Listener>(Listener{id, nullptr, {}, std::move(callback)}));
        return id;
    }

    template <class T> ListenerId Add(T* object, void (T::*method)(Args...))
    {
        State& state = Own();
        const ListenerId id = ++state.NextId;
        state.Listeners.push_back(std::make_unique<Listener>(Listener{
            id, object, MethodKey(method), [object, method](Args... args) { (object->*method)(args...); }}));
        return id;
    }

    void Remove(ListenerId id)
    {
        if (_state == nullptr || id == 0)
        {
            return;
        }
        for (std::size_t i = 0; i < _state->Listeners.size(); ++i)
        {
            if (_state->Listeners[i]->Id == id)
            {
                Drop(i);
                return;
            }
        }
    }

    // Removes the first listener added with this (object, method) pair, like the removal of
    // a delegate made of the same method.
    template <class T> void Remove(T* object, void (T::*method)(Args...))
    {
        if (_state == nullptr)
        {
            return;
        }
        const auto key = MethodKey(method);
        for (std::size_t i = 0; i < _state->Listeners.size(); ++i)
        {
            const Listener& l = *_state->Listeners[i];
            if (l.Id != 0 && l.Object == object && l.Method == key)
            {
                Drop(i);
                return;
            }
        }
    }

    void Raise(Args... args) const
    {
        if (_state == nullptr || _state->Listeners.empty())
        {
            return;
        }
        // The count fixes which listeners this raise calls, so that those added meanwhile wait
        // for the next one. Listeners live in nodes of their own, so that adding one does not
        // move the callback that is running.
        State& state = *_state;
        const std::size_t count = state.Listeners.size();
        ++state.Raising;
        struct Finish
        {
            State& S;
            ~Finish()
            {
                if (--S.Raising != 0)
                {
                    return;
                }
                if (S.Orphaned)
                {
                    delete &S;
                    return;
                }
                if (S.Gaps)
                {
                    std::erase_if(S.Listeners, [](const auto& l) { return l->Id == 0; });
                    S.Gaps = false;
                }
            }
        } finish{state};
        for (std::size_t i = 0; i < count && !state.Orphaned; ++i)
        {
            // Indexed: a listener added meanwhile may move the list (not the nodes).
            Listener& listener = *state.Listeners[i];
            if (listener.Id != 0)
            {
                listener.Callback(args...);
            }
        }
    }

    void Clear()
    {
        if (_state == nullptr)
        {
            return;
        }
        if (_state->Raising == 0)
        {
            _state->Listeners.clear();
            return;
        }
        for (std::size_t i = 0; i < _state->Listeners.size(); ++i)
        {
            Drop(i);
        }
    }
    [[nodiscard]] bool Empty() const { return Count() == 0; }
    [[nodiscard]] std::size_t Count() const
    {
        if (_state == nullptr)
        {
            return 0;
        }
        std::size_t count = 0;
        for (const auto& l : _state->Listeners)
        {
            count += l->Id != 0 ? 1 : 0;
        }
        return count;
    }

private:
    // Member function pointers are at most two words on the platforms we build for.
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Listener
    {
        ListenerId Id; // 0 once removed during a raise
        const void* Object;
        MethodBytes Method;
        std::function<void(Args...)> Callback;
    };

    struct State
    {
        std::vector<std::unique_ptr<Listener>> Listeners;
        ListenerId NextId = 0;
        int Raising = 0;
        bool Gaps = false;
        bool Orphaned = false;
    };

    template <class M> static MethodBytes MethodKey(M method)
    {
        static_assert(sizeof(M) <= sizeof(MethodBytes), "a member function pointer wider than two words");
        MethodBytes key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    State& Own()
    {
        if (_state == nullptr)
        {
            _state = std::make_unique<State>();
        }
        return *_state;
    }

    [[nodiscard]] State CopyState() const
    {
        State copy;
        copy.NextId = _state->NextId;
        for (const auto& l : _state->Listeners)
        {
            if (l->Id != 0)
            {
                copy.Listeners.push_back(std::make_unique<Listener>(*l));
            }
        }
        return copy;
    }

    // Takes a listener out at once, or, while a raise walks the list, marks its place empty.
    void Drop(std::size_t i)
    {
        if (_state->Raising == 0)
        {
            _state->Listeners.erase(_state->Listeners.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        _state->Listeners[i]->Id = 0;
        // The callback may be the one running; it is destroyed when the raise closes the gap.
        _state->Gaps = true;
    }

    std::unique_ptr<State> _state;
};

} // namespace engine
