/*
 * Sorts each added system into per-step lists and runs a step by walking its list. The step lists
 * hold raw pointers, which stay valid because the group also keeps a shared pointer to each
 * system. Nested groups run through the same interfaces as single systems.
 */
#include "engine/ecs/SystemGroup.h"

#include "engine/ecs/EcsError.h"
#include "engine/ecs/IReactiveSystem.h"

namespace engine::ecs
{

SystemGroup& SystemGroup::Add(std::shared_ptr<ISystem> system)
{
    if (system == nullptr)
    {
        throw EcsError("cannot add an empty system to a system group");
    }
    // The three casts are independent, so one system can land in several lists; one that matches
    // none is still kept alive.
    if (auto* initialize = dynamic_cast<IInitializeSystem*>(system.get()))
    {
        _initializeSystems.push_back(initialize);
    }
    if (auto* execute = dynamic_cast<IExecuteSystem*>(system.get()))
    {
        _executeSystems.push_back(execute);
    }
    if (auto* cleanup = dynamic_cast<ICleanupSystem*>(system.get()))
    {
        _cleanupSystems.push_back(cleanup);
    }
    // Moving empties the parameter, so this follows the casts that read it.
    _systems.push_back(std::move(system));
    return *this;
}

void SystemGroup::Initialize()
{
    for (IInitializeSystem* system : _initializeSystems)
    {
        system->Initialize();
    }
}

// A system must not add to this group from within the step: growing the list would invalidate the
// running loop.
void SystemGroup::Execute()
{
    for (IExecuteSystem* system : _executeSystems)
    {
        system->Execute();
    }
}

void SystemGroup::Cleanup()
{
    for (ICleanupSystem* system : _cleanupSystems)
    {
        system->Cleanup();
    }
}

// A nested group is found in the execute list because it is an execute system itself, and its
// reactive systems are visited at its place in the order.
template <class Visit> void SystemGroup::ForEachReactiveSystem(Visit visit)
{
    for (IExecuteSystem* system : _executeSystems)
    {
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system))
        {
            visit(*reactive);
        }
        else if (auto* nested = dynamic_cast<SystemGroup*>(system))
        {
            nested->ForEachReactiveSystem(visit);
        }
    }
}

void SystemGroup::ActivateReactiveSystems()
{
    ForEachReactiveSystem([](IReactiveSystem& system) { system.Activate(); });
}

void SystemGroup::DeactivateReactiveSystems()
{
    ForEachReactiveSystem([](IReactiveSystem& system) { system.Deactivate(); });
}

void SystemGroup::ClearReactiveSystems()
{
    ForEachReactiveSystem([](IReactiveSystem& system) { system.Clear(); });
}

} // namespace engine::ecs
