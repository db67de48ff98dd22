#include "game/Core/Game/Play/Installers/PlayEcsSystemsInstaller.h"

#include "game/Core/Game/Play/ECS/Systems/SystemsExecutor.h"
#include "game/Sources/Generated/Contexts.h"

#include <stdexcept>

namespace Core::Game::Play::Installers
{

void PlayEcsSystemsInstaller::InstallBindings(engine::di::Container& container)
{
    // The first Play scene of the run makes the instance; every later one gets the same worlds.
    const std::shared_ptr<::Contexts>& contexts = ::Contexts::sharedInstance();
    contexts->DestroyEntitiesLeftBehind();
    BindContexts(container, *contexts);
    BindSystems(container);
    container.BindInstance(contexts);
    container.Bind<ECS::Systems::SystemsExecutor>().WithInterfaces();
}

void PlayEcsSystemsInstaller::BindContexts(engine::di::Container& container,
                                           const engine::ecs::IContexts& contexts)
{
    // Each world is bound as its own class, so that a system asks for the GameContext itself.
    for (const auto& context : contexts.allContexts())
    {
        if (auto game = std::dynamic_pointer_cast<GameContext>(context))
        {
            container.BindInstance(game);
        }
        else if (auto input = std::dynamic_pointer_cast<InputContext>(context))
        {
            container.BindInstance(input);
        }
        else
        {
            throw std::logic_error("world '" + context->Name() +
                                   "' is of a class the Play scene cannot bind; add it to BindContexts");
        }
    }
}

void PlayEcsSystemsInstaller::BindSystems(engine::di::Container& container)
{
    // The binding order is the order in which every step runs the systems.
    BindExecutableSystems(container);
    BindReactSystems(container);
    BindCleanupSystems(container);
}

// Execute systems, in this order: SpawnGuestsSystem, HorizontalMoveSystem, LevelTimerRunSystem.
// Each is bound with BindSystem as it is written.
void PlayEcsSystemsInstaller::BindExecutableSystems(engine::di::Container& /*container*/) {}

// Reactive systems, in this order: AssignOrderToGuestSystem, GuestSeatingSystem,
// ApplyHorizontalMovementSystem, RegisterGuestOrderSystem, SpawnIngredientViewSystem,
// CollectSingleIngredientDishSystem, StoreIngredientsIntoContainersSystem (the only initialise
// system), CollectAssembledDishSystem.
void PlayEcsSystemsInstaller::BindReactSystems(engine::di::Container& /*container*/) {}

// Cleanup systems, in this order: CleanupArrivedGuestSystem, CleanupSpawnIngredientViewsSystem,
// CleanupProducedIngredientsSystem, CleanupCollectedIngredientsSystem, CleanupAssembledDishSystem,
// CleanupCollectedDishSystem, CleanupClearedContainersSystem.
void PlayEcsSystemsInstaller::BindCleanupSystems(engine::di::Container& /*container*/) {}

} // namespace Core::Game::Play::Installers
