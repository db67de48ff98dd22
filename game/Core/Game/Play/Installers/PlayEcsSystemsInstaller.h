#pragma once

#include "engine/di/Binding.h"
#include "engine/di/ComponentInstaller.h"
#include "engine/ecs/Forward.h"
#include "engine/ecs/ICleanupSystem.h"
#include "engine/ecs/IInitializeSystem.h"
#include "engine/ecs/IReactiveSystem.h"
#include "engine/ecs/ISystem.h"
#include "game/Core/Signals/ISignalListener.h"

#include <type_traits>

namespace Core::Game::Play::Installers
{

// Binds the level simulation into the Play scene's container: the two worlds of the run's
// Contexts, the systems in the order in which every frame runs them, the Contexts instance and
// the executor that drives the systems.
class PlayEcsSystemsInstaller : public engine::di::ComponentInstaller
{
public:
    void InstallBindings(engine::di::Container& container) override;

    // The binding every system gets: one instance, resolvable as itself, as the common system
    // interface (which the executor gathers), as each step interface it implements, as a signal
    // listener when it is one and, through the container, as the life-cycle steps it implements
    // (the timer's initialise and dispose steps, the guest spawner's dispose step).
    template <class TSystem> static void BindSystem(engine::di::Container& container);

    // The two halves around the level's systems, for a scene that brings systems of its own:
    // the run's worlds (left-overs of a Play scene that never ended are destroyed first), and
    // the Contexts instance with the executor over every system bound so far.
    static void BindWorlds(engine::di::Container& container);
    static void BindExecutor(engine::di::Container& container);

private:
    static void BindContexts(engine::di::Container& container, const engine::ecs::IContexts& contexts);
    static void BindSystems(engine::di::Container& container);
    static void BindExecutableSystems(engine::di::Container& container);
    static void BindReactSystems(engine::di::Container& container);
    static void BindCleanupSystems(engine::di::Container& container);
};

template <class TSystem> void PlayEcsSystemsInstaller::BindSystem(engine::di::Container& container)
{
    static_assert(std::is_base_of_v<engine::ecs::ISystem, TSystem>, "only systems are bound here");
    auto binding = container.Bind<TSystem>().AsSingle();
    binding.template WithInterfaces<engine::ecs::ISystem>();
    if constexpr (std::is_base_of_v<engine::ecs::IInitializeSystem, TSystem>)
    {
        binding.template WithInterfaces<engine::ecs::IInitializeSystem>();
    }
    if constexpr (std::is_base_of_v<engine::ecs::IExecuteSystem, TSystem>)
    {
        binding.template WithInterfaces<engine::ecs::IExecuteSystem>();
    }
    if constexpr (std::is_base_of_v<engine::ecs::IReactiveSystem, TSystem>)
    {
        binding.template WithInterfaces<engine::ecs::IReactiveSystem>();
    }
    if constexpr (std::is_base_of_v<engine::ecs::ICleanupSystem, TSystem>)
    {
        binding.template WithInterfaces<engine::ecs::ICleanupSystem>();
    }
    if constexpr (std::is_base_of_v<Core::Signals::ISignalListener, TSystem>)
    {
        binding.template WithInterfaces<Core::Signals::ISignalListener>();
    }
}

} // namespace Core::Game::Play::Installers
