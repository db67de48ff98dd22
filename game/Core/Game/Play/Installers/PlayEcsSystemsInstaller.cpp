/*
 * Fills the Play scene's container with what the level simulation runs on: the ECS worlds, the
 * systems and the executor that drives them. The worlds come from one shared instance that
 * outlives a scene, so they are emptied of leftovers before they are bound. The systems reach
 * SystemsExecutor as a list in binding order, and it adds them to its feature in that order. The
 * sequence of the BindSystem calls is therefore part of the game's behaviour, and moving one can
 * change what a frame does.
 */
#include "game/Core/Game/Play/Installers/PlayEcsSystemsInstaller.h"

// The systems' dependencies are resolved here, so their classes are complete here.
#include "engine/signals/SignalBus.h"
#include "game/Common/SoundManager.h"
#include "game/Core/Game/Play/Configs/LevelDataProvider.h"
#include "game/Core/Game/Play/LevelOrdersManager.h"
#include "game/Core/Game/Play/LevelStateHandler.h"
#include "game/Core/Game/Play/UI/IngredientViewSpawner.h"
#include "game/Core/Game/Play/UI/PlayUIRoot.h"

#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupArrivedGuestSystem.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupAssembledDishSystem.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupClearedContainersSystem.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupCollectedDishSystem.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupCollectedIngredientsSystem.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupProducedIngredientsSystem.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupSpawnIngredientViewsSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ExecuteSystems/HorizontalMoveSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ExecuteSystems/LevelTimerRunSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ExecuteSystems/SpawnGuestsSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/ApplyHorizontalMovementSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/AssignOrderToGuestSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/CollectAssembledDishSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/CollectSingleIngredientDishSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/GuestSeatingSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/RegisterGuestOrderSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/SpawnIngredientViewSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/StoreIngredientsIntoContainersSystem.h"
#include "game/Core/Game/Play/ECS/Systems/SystemsExecutor.h"
#include "game/Sources/Generated/Contexts.h"

#include <stdexcept>

namespace Core::Game::Play::Installers
{

void PlayEcsSystemsInstaller::InstallBindings(engine::di::Container& container)
{
    BindWorlds(container);
    BindSystems(container);
    BindExecutor(container);
}

void PlayEcsSystemsInstaller::BindWorlds(engine::di::Container& container)
{
    // The first Play scene of the run makes the instance; every later one gets the same worlds.
    const std::shared_ptr<::Contexts>& contexts = ::Contexts::sharedInstance();
    // An entity left from an earlier visit would still sit in the groups of these worlds;
    // StoreIngredientsIntoContainersSystem::Initialize, for one, registers every container it
    // finds there.
    contexts->DestroyEntitiesLeftBehind();
    BindContexts(container, *contexts);
}

void PlayEcsSystemsInstaller::BindExecutor(engine::di::Container& container)
{
    // This is the same instance whose worlds BindWorlds bound, so the entities the executor
    // destroys at the scene's end are those the systems worked on.
    container.BindInstance(::Contexts::sharedInstance());
    container.Bind<ECS::Systems::SystemsExecutor>().WithInterfaces();
}

void PlayEcsSystemsInstaller::BindContexts(engine::di::Container& container,
                                           const engine::ecs::IContexts& contexts)
{
    // Each world is bound as its own class, so that a system asks for the GameContext itself.
    for (const auto& context : contexts.allContexts())
    {
        // The cast gives null for a world of another class, which passes it on to the next branch.
        // The cast pointer is bound, not the base one, because its static type is what the systems
        // name in their dependencies.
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
            // A world of a new class stops the installation here, with its name in the message.
            throw std::logic_error("world '" + context->Name() +
                                   "' is of a class the Play scene cannot bind; add it to BindContexts");
        }
    }
}

void PlayEcsSystemsInstaller::BindSystems(engine::di::Container& container)
{
    // The binding order is the order in which every step runs the systems.
    BindExecutableSystems(container);
    // Reactive systems come after the execute systems, so they can answer in the same frame to
    // what those changed.
    BindReactSystems(container);
    BindCleanupSystems(container);
}

void PlayEcsSystemsInstaller::BindExecutableSystems(engine::di::Container& container)
{
    using namespace ECS::Systems::ExecuteSystems;
    BindSystem<SpawnGuestsSystem>(container);
    BindSystem<HorizontalMoveSystem>(container);
    BindSystem<LevelTimerRunSystem>(container);
}

void PlayEcsSystemsInstaller::BindReactSystems(engine::di::Container& container)
{
    using namespace ECS::Systems::ReactiveSystems;
    // Orders have to be handed out before RegisterGuestOrderSystem runs, as it throws for an
    // arrived guest without one.
    BindSystem<AssignOrderToGuestSystem>(container);
    BindSystem<GuestSeatingSystem>(container);
    BindSystem<ApplyHorizontalMovementSystem>(container);
    // Stays ahead of SpawnIngredientViewSystem: the ordered mark it sets makes the guest's view
    // show the order within the same frame.
    BindSystem<RegisterGuestOrderSystem>(container);
    BindSystem<SpawnIngredientViewSystem>(container);
    BindSystem<CollectSingleIngredientDishSystem>(container);
    // Guests get the first claim on an offered ingredient. This system skips a producer that
    // already carries the collected mark, so it has to follow the system that serves
    // single-ingredient orders; the other way round, a container could take what a waiting guest
    // needs.
    BindSystem<StoreIngredientsIntoContainersSystem>(container);
    BindSystem<CollectAssembledDishSystem>(container);
}

// These do their work in the executor's cleanup step, which starts once the execute step of all
// systems is over, so a mark set early in a frame is still there for the last reactive system. A
// frame whose execute step throws gets no cleanup.
void PlayEcsSystemsInstaller::BindCleanupSystems(engine::di::Container& container)
{
    using namespace ECS::Systems::CleanupSystems;
    BindSystem<CleanupArrivedGuestSystem>(container);
    BindSystem<CleanupSpawnIngredientViewsSystem>(container);
    BindSystem<CleanupProducedIngredientsSystem>(container);
    // A collected mark that stayed on a producer would make StoreIngredientsIntoContainersSystem
    // ignore its next offer.
    BindSystem<CleanupCollectedIngredientsSystem>(container);
    BindSystem<CleanupAssembledDishSystem>(container);
    BindSystem<CleanupCollectedDishSystem>(container);
    BindSystem<CleanupClearedContainersSystem>(container);
}

} // namespace Core::Game::Play::Installers
