#pragma once

#include "engine/ecs/ICleanupSystem.h"
#include "engine/ecs/IExecuteSystem.h"
#include "engine/ecs/IInitializeSystem.h"

#include <memory>
#include <vector>

namespace engine::ecs
{

// An ordered group of systems. Each added system is filed under every step it implements:
// initialise, execute (reactive systems are execute systems) and cleanup; each step runs its
// systems in the order they were added. A group is itself a system of all three steps, so groups
// nest; the reactive-system operations reach into nested groups.
class SystemGroup : public IInitializeSystem, public IExecuteSystem, public ICleanupSystem
{
public:
    SystemGroup() = default;
    SystemGroup(const SystemGroup&) = delete;
    SystemGroup& operator=(const SystemGroup&) = delete;

    SystemGroup& Add(std::shared_ptr<ISystem> system);

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;

    void ActivateReactiveSystems();
    void DeactivateReactiveSystems();
    void ClearReactiveSystems();

    [[nodiscard]] int InitializeSystemsCount() const { return static_cast<int>(_initializeSystems.size()); }
    [[nodiscard]] int ExecuteSystemsCount() const { return static_cast<int>(_executeSystems.size()); }
    [[nodiscard]] int CleanupSystemsCount() const { return static_cast<int>(_cleanupSystems.size()); }

private:
    template <class Visit> void ForEachReactiveSystem(Visit visit);

    std::vector<std::shared_ptr<ISystem>> _systems;
    std::vector<IInitializeSystem*> _initializeSystems;
    std::vector<IExecuteSystem*> _executeSystems;
    std::vector<ICleanupSystem*> _cleanupSystems;
};

} // namespace engine::ecs
