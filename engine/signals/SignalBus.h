#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine::signals
{

// Marks a signal whose firing without any subscriber is expected and goes unreported.
struct OptionalSubscribersTag
{
};
inline constexpr OptionalSubscribersTag OptionalSubscribers{};

// Synchronous signals between services. The project bus holds the declarations; each scene
// container has its own bus over them (made with the project bus as parent). A handler is an
// (object, method) pair: unsubscribing with the same pair removes it. Firing runs every handler
// of the signal, whichever bus it subscribed through: the project bus's handlers first, then
// the scene buses', each group in subscription order. Ending a scene bus drops the
// subscriptions made through it.
//
//     bus.DeclareSignal<RoundOver>();                                  // on the project bus
//     bus.Subscribe(this, &ScoreKeeper::OnRoundOver);                  // void (const RoundOver&)
//     bus.Subscribe<RoundOver>(this, &Jukebox::OnRoundOver);           // void ()
//     bus.TryFire(RoundOver(true, 3));
//     bus.Unsubscribe(this, &ScoreKeeper::OnRoundOver);
class SignalBus final
{
public:
    // Names the parent of a child bus at its construction: SignalBus(SignalBus::ChildOf{parent}).
    struct ChildOf
    {
        SignalBus& Parent;
    };

    // A project bus, with declarations of its own.
    SignalBus();
    // A scene bus over the parent's declarations.
    explicit SignalBus(ChildOf child);
    ~SignalBus();
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    [[nodiscard]] SignalBus* Parent() const { return _parent; }

    // Declares Signal on the project bus. Firing it without any subscriber logs a warning.
    template <class Signal> void DeclareSignal() { Declare(Key<Signal>(), typeid(Signal), false); }
    // Declares Signal whose firing without any subscriber is not reported.
    template <class Signal> void DeclareSignal(OptionalSubscribersTag)
    {
        Declare(Key<Signal>(), typeid(Signal), true);
    }
    template <class Signal> [[nodiscard]] bool IsDeclared() const { return Find(Key<Signal>()) != nullptr; }

    // Subscribes a method taking the signal (by const reference or by value). Subscribing the
    // same pair twice is an error.
    template <class Object, class Class, class Parameter>
    void Subscribe(Object* object, void (Class::*method)(Parameter))
    {
        using Signal = std::remove_cvref_t<Parameter>;
        static_assert(std::is_same_v<Parameter, Signal> || std::is_same_v<Parameter, const Signal&>,
                      "a handler takes its signal by value or by const reference");
        Add(Key<Signal>(), typeid(Signal), static_cast<Class*>(object), KeyOf(method),
            &InvokeWithSignal<Class, Parameter>);
    }
    // Subscribes a method without parameters to Signal.
    template <class Signal, class Object, class Class> void Subscribe(Object* object, void (Class::*method)())
    {
        Add(Key<Signal>(), typeid(Signal), static_cast<Class*>(object), KeyOf(method),
            &InvokeWithoutSignal<Class>);
    }

    // Removes the subscription of the same (object, method) pair; nothing when there is none
    // (after the scene's bus has dropped it, for example).
    template <class Object, class Class, class Parameter>
    void Unsubscribe(Object* object, void (Class::*method)(Parameter))
    {
        Remove(Key<std::remove_cvref_t<Parameter>>(), typeid(std::remove_cvref_t<Parameter>),
               static_cast<Class*>(object), KeyOf(method));
    }
    template <class Signal, class Object, class Class>
    void Unsubscribe(Object* object, void (Class::*method)())
    {
        Remove(Key<Signal>(), typeid(Signal), static_cast<Class*>(object), KeyOf(method));
    }

    // Runs every handler of the signal, synchronously, before it returns. Firing an undeclared
    // signal is an error; a declared one without subscribers logs a warning unless declared
    // with optional subscribers.
    template <class Signal> void TryFire(const Signal& signal)
    {
        Fire(Key<Signal>(), typeid(Signal), &signal);
    }

    // Drops every subscription made through this bus (the end of its scene).
    void UnsubscribeAll();
    // The number of subscriptions of Signal, through every bus.
    template <class Signal> [[nodiscard]] std::size_t SubscriberCount() const
    {
        const Declaration* declaration = Find(Key<Signal>());
        return declaration == nullptr ? 0 : declaration->Subscriptions.size();
    }

private:
    // The bytes of a pointer to member function: what makes two handlers the same.
    struct MethodKey
    {
        alignas(void*) unsigned char Bytes[2 * sizeof(void*)] = {};
        bool operator==(const MethodKey& other) const
        {
            return std::memcmp(Bytes, other.Bytes, sizeof(Bytes)) == 0;
        }
    };
    using Invoker = void (*)(void* object, const MethodKey& method, const void* signal);
    struct Subscription
    {
        unsigned long Id = 0;
        const SignalBus* Owner = nullptr;
        void* Object = nullptr;
        MethodKey Method;
        Invoker Invoke = nullptr;
    };
    struct Declaration
    {
        std::string Name;
        bool OptionalSubscribers = false;
        std::vector<Subscription> Subscriptions;
        // Bumped on every removal: a fire checks its snapshot only when something was removed.
        unsigned long Removals = 0;
    };
    struct Declarations
    {
        std::unordered_map<const void*, Declaration> ByKey;
        unsigned long NextId = 0;
    };

    // One address per signal type identifies it without hashing its name.
    template <class Signal> static const void* Key()
    {
        static const char key = 0;
        return &key;
    }
    template <class Method> static MethodKey KeyOf(Method method)
    {
        static_assert(sizeof(Method) <= sizeof(MethodKey::Bytes));
        MethodKey key;
        std::memcpy(key.Bytes, &method, sizeof(Method));
        return key;
    }
    template <class Class, class Parameter>
    static void InvokeWithSignal(void* object, const MethodKey& key, const void* signal)
    {
        void (Class::*method)(Parameter) = nullptr;
        std::memcpy(&method, key.Bytes, sizeof(method));
        (static_cast<Class*>(object)->*method)(*static_cast<const std::remove_cvref_t<Parameter>*>(signal));
    }
    template <class Class>
    static void InvokeWithoutSignal(void* object, const MethodKey& key, const void* /*signal*/)
    {
        void (Class::*method)() = nullptr;
        std::memcpy(&method, key.Bytes, sizeof(method));
        (static_cast<Class*>(object)->*method)();
    }

    void Declare(const void* key, const std::type_info& type, bool optionalSubscribers);
    [[nodiscard]] const Declaration* Find(const void* key) const;
    Declaration& Require(const void* key, const std::type_info& type, const char* action) const;
    void Add(const void* key, const std::type_info& type, void* object, const MethodKey& method,
             Invoker invoke);
    void Remove(const void* key, const std::type_info& type, void* object, const MethodKey& method);
    void Fire(const void* key, const std::type_info& type, const void* signal);

    std::shared_ptr<Declarations> _declarations;
    SignalBus* _parent = nullptr;
    // 0 for the project bus, 1 for a scene bus: handlers of shallower buses run first.
    int _depth = 0;
};

} // namespace engine::signals
