#pragma once

#include "engine/core/Runtime.h"

#include <map>
#include <set>
#include <typeinfo>
#include <vector>

namespace engine
{

// What a facade's state of one run is while no runtime runs. Each facade names its mode.
enum class OutsideRun
{
    // One T kept for all code that runs while no runtime exists (unit tests of plain classes,
    // tools); no runtime ever sees it, and it lasts as long as the process.
    StandIn,
    // The state exists only in a run: reaching it while no runtime runs throws std::logic_error.
    Refused,
};

namespace detail
{
[[noreturn]] void ThrowOutsideRun(const std::type_info& type);
} // namespace detail

// The state of one run, reached through a static facade (a queue, a catalog, the entity worlds):
// the current runtime's own T, so that every Runtime starts with a fresh one and nothing of it
// outlives the run. While no runtime runs, Outside says what the facade gets instead.
template <class T, OutsideRun Outside> [[nodiscard]] T& RunLocal()
{
    if (Runtime::HasCurrent())
    {
        return Runtime::Current().Local<T>();
    }
    if constexpr (Outside == OutsideRun::Refused)
    {
        detail::ThrowOutsideRun(typeid(T));
    }
    else
    {
        static T outsideAnyRun;
        return outsideAnyRun;
    }
}

// A table of registrations by key (component types by name, readers by type) in two layers.
// What is registered while no runtime runs is the program's start-up table, which every runtime
// sees; what is registered while a runtime runs belongs to that runtime alone, ends with it and,
// for the same key, comes before the start-up entry. So registrations that the program makes
// once before its first runtime reach every runtime, and a runtime's own registrations never
// reach the next one. Tag tells apart tables with the same key and value types.
template <class Tag, class Key, class Value> class RunRegistry
{
public:
    using Table = std::map<Key, Value>;

    // Registers (or replaces) key in the current layer.
    static void Set(const Key& key, Value value) { Layer()[key] = std::move(value); }

    // The layer that registrations go to now: the current runtime's own, or the start-up table
    // while no runtime runs.
    [[nodiscard]] static Table& Layer()
    {
        return Runtime::HasCurrent() ? Runtime::Current().Local<RunTable>().Entries : StartUp();
    }

    // The entry of key, the runtime's own first; nullptr when neither layer has it. The entry
    // stays where it is until its layer ends; registering the key again replaces its value.
    [[nodiscard]] static const Value* Find(const Key& key)
    {
        if (const Table* own = RunLayer())
        {
            if (auto it = own->find(key); it != own->end())
            {
                return &it->second;
            }
        }
        const Table& startUp = StartUp();
        auto it = startUp.find(key);
        return it == startUp.end() ? nullptr : &it->second;
    }

    // Every key of both layers, in key order, each once.
    [[nodiscard]] static std::vector<Key> Keys()
    {
        std::set<Key> keys;
        for (const auto& entry : StartUp())
        {
            keys.insert(entry.first);
        }
        if (const Table* own = RunLayer())
        {
            for (const auto& entry : *own)
            {
                keys.insert(entry.first);
            }
        }
        return {keys.begin(), keys.end()};
    }

private:
    struct RunTable
    {
        Table Entries;
    };

    static Table& StartUp()
    {
        static Table table;
        return table;
    }
    static const Table* RunLayer()
    {
        if (!Runtime::HasCurrent())
        {
            return nullptr;
        }
        const RunTable* own = Runtime::Current().FindLocal<RunTable>();
        return own == nullptr ? nullptr : &own->Entries;
    }
};

} // namespace engine
