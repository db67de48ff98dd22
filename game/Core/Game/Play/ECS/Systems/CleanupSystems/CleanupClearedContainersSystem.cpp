/*
 * Has the storing system recompute what an emptied container may accept, then removes the cleared
 * mark, one entity at a time as the base walks its copied group.
 */
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupClearedContainersSystem.h"

#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/StoreIngredientsIntoContainersSystem.h"

namespace Core::Game::Play::ECS::Systems::CleanupSystems
{

CleanupClearedContainersSystem::CleanupClearedContainersSystem(
    GameContext& context, ReactiveSystems::StoreIngredientsIntoContainersSystem& storingSystem)
    : GroupCleanupSystem(context, GameComponentsLookup::PlayECSClearedContainer),
      _storingSystem(storingSystem)
{
}

void CleanupClearedContainersSystem::Cleanup(GameEntity& entity)
{
    // The entity must still hold its container component here, because the recomputation works on
    // it.
    _storingSystem.UpdatePossibleIngredientsForContainer(entity.playECSIngredientContainerView());
    entity.RemovePlayECSClearedContainer();
}

} // namespace Core::Game::Play::ECS::Systems::CleanupSystems
