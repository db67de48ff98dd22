/*
 * Empties the served container, has the storing system recompute what it accepts, and then drops
 * the served mark.
 */
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupCollectedDishSystem.h"

#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/StoreIngredientsIntoContainersSystem.h"

namespace Core::Game::Play::ECS::Systems::CleanupSystems
{

CleanupCollectedDishSystem::CleanupCollectedDishSystem(
    GameContext& context, ReactiveSystems::StoreIngredientsIntoContainersSystem& storingSystem)
    : GroupCleanupSystem(context, GameComponentsLookup::PlayECSDishesCollectedDish),
      _storingSystem(storingSystem)
{
}

void CleanupCollectedDishSystem::Cleanup(GameEntity& entity)
{
    auto& container = entity.playECSIngredientContainerView();
    // The list is cleared in place because the container's view follows this same list object. It
    // is cleared before the recomputation, which would otherwise still see the served ingredients.
    container.Ingredients->clear();
    _storingSystem.UpdatePossibleIngredientsForContainer(container);
    entity.RemovePlayECSDishesCollectedDish();
}

} // namespace Core::Game::Play::ECS::Systems::CleanupSystems
