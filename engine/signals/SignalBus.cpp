/*
 * Keeps one handler list per signal type in a table that a project bus creates and its child buses
 * share, and runs a signal's list when it is fired. Subscribing, unsubscribing and firing go
 * through Require, so a signal must be declared first. Add keeps each list ordered by bus depth,
 * which lets Fire simply walk it from front to back. Both removal paths bump a counter that tells
 * a running Fire to compare its copied handlers with the live list.
 */
#include "engine/signals/SignalBus.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine::signals
{

SignalBus::SignalBus() : _declarations(std::make_shared<Declarations>()) {}

// The table is co-owned and so outlives the parent if need be; _parent is a plain pointer and
// keeps nothing alive.
SignalBus::SignalBus(ChildOf child)
    : _declarations(child.Parent._declarations), _parent(&child.Parent), _depth(child.Parent._depth + 1)
{
}

// Subscriptions hold a raw Owner pointer that Add dereferences to compare depths, so none may stay
// in the shared table once this bus is gone.
SignalBus::~SignalBus() { UnsubscribeAll(); }

void SignalBus::Declare(const void* key, const std::type_info& type, bool optionalSubscribers)
{
    if (_parent != nullptr)
    {
        throw std::logic_error(
            "signal " + TypeName(type) +
            " is declared on a scene's signal bus; declare signals on the project signal bus");
    }
    auto [it, added] = _declarations->ByKey.try_emplace(key);
    if (!added)
    {
        throw std::logic_error("signal " + TypeName(type) + " is declared twice");
    }
    it->second.Name = TypeName(type);
    it->second.OptionalSubscribers = optionalSubscribers;
}

const SignalBus::Declaration* SignalBus::Find(const void* key) const
{
    const auto it = _declarations->ByKey.find(key);
    return it == _declarations->ByKey.end() ? nullptr : &it->second;
}

// Const, yet returns a mutable entry, because the table is reached through a pointer. The action
// opens the error text, as in "firing signal ...".
SignalBus::Declaration& SignalBus::Require(const void* key, const std::type_info& type,
                                           const char* action) const
{
    const auto it = _declarations->ByKey.find(key);
    if (it == _declarations->ByKey.end())
    {
        throw std::logic_error(std::string(action) + " signal " + TypeName(type) +
                               ", which is not declared; declare it on the project signal bus");
    }
    return it->second;
}

void SignalBus::Add(const void* key, const std::type_info& type, void* object, const MethodKey& method,
                    Invoker invoke)
{
    Declaration& declaration = Require(key, type, "subscribing to");
    auto& subscriptions = declaration.Subscriptions;
    // The list covers all buses, so a pair subscribed through the project bus is also refused on a
    // scene bus. Throwing before the insert leaves the list unchanged.
    for (const Subscription& s : subscriptions)
    {
        if (s.Object == object && s.Method == method)
        {
            throw std::logic_error("this handler is already subscribed to " + declaration.Name +
                                   "; unsubscribe it before subscribing it again");
        }
    }
    // After every handler of this bus's depth or shallower: project handlers keep running
    // before scene handlers, whenever each subscribed.
    const auto at = std::find_if(subscriptions.begin(), subscriptions.end(),
                                 [this](const Subscription& s) { return s.Owner->_depth > _depth; });
    // With depths 0, 0, 1 in the list, a project handler goes in at index 2 and a scene handler at
    // the end.
    subscriptions.insert(at, {++_declarations->NextId, this, object, method, invoke});
}

void SignalBus::Remove(const void* key, const std::type_info& type, void* object, const MethodKey& method)
{
    Declaration& declaration = Require(key, type, "unsubscribing from");
    // The owner is not compared: a pair is removed whichever bus it was subscribed through.
    const auto removed = std::erase_if(declaration.Subscriptions, [&](const Subscription& s) {
        return s.Object == object && s.Method == method;
    });
    if (removed > 0)
    {
        ++declaration.Removals;
    }
}

void SignalBus::UnsubscribeAll()
{
    for (auto& [key, declaration] : _declarations->ByKey)
    {
        const auto removed = std::erase_if(declaration.Subscriptions,
                                           [this](const Subscription& s) { return s.Owner == this; });
        if (removed > 0)
        {
            ++declaration.Removals;
        }
    }
}

void SignalBus::Fire(const void* key, const std::type_info& type, const void* signal)
{
    // Handlers may end the bus that fired (a scene switch); the declarations stay alive.
    const std::shared_ptr<Declarations> keep = _declarations;
    // This reference survives a handler declaring further signals, since an unordered_map keeps
    // its elements in place when it grows.
    Declaration& declaration = Require(key, type, "firing");
    const std::size_t count = declaration.Subscriptions.size();
    if (count == 0)
    {
        if (!declaration.OptionalSubscribers)
        {
            Log::Warning("signal " + declaration.Name + " was fired with no subscriber");
        }
        return;
    }
    // Handlers may subscribe and unsubscribe while the signal runs: the handlers of this firing
    // are fixed now, and one removed meanwhile is skipped.
    constexpr std::size_t SMALL = 16;
    // Up to 16 handlers are copied to the stack; a 17th moves the copy to the heap.
    std::array<Subscription, SMALL> small;
    std::vector<Subscription> large;
    Subscription* snapshot = small.data();
    if (count > SMALL)
    {
        large = declaration.Subscriptions;
        snapshot = large.data();
    }
    else
    {
        std::copy(declaration.Subscriptions.begin(), declaration.Subscriptions.end(), small.begin());
    }
    const unsigned long removals = declaration.Removals;
    // The loop uses locals only, because a handler may have destroyed this bus. An exception from
    // a handler ends the firing and skips the rest.
    for (std::size_t i = 0; i < count; ++i)
    {
        const Subscription& s = snapshot[i];
        // If the first handler removes the second, Removals no longer matches and the second's Id
        // is not found. Subscribing it again meanwhile gives it a new Id, so it still waits for
        // the next firing.
        if (declaration.Removals != removals &&
            std::none_of(declaration.Subscriptions.begin(), declaration.Subscriptions.end(),
                         [&](const Subscription& live) { return live.Id == s.Id; }))
        {
            continue;
        }
        s.Invoke(s.Object, s.Method, signal);
    }
}

} // namespace engine::signals
