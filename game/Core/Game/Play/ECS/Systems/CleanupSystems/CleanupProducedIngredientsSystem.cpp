/*
 * Selects the ingredient offer for the inherited cleanup, which removes it from each entity still
 * holding it, without checking whether it was taken.
 */
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupProducedIngredientsSystem.h"

#include "game/Sources/Generated/Game/GameComponentsLookup.h"

namespace Core::Game::Play::ECS::Systems::CleanupSystems
{

CleanupProducedIngredientsSystem::CleanupProducedIngredientsSystem(GameContext& context)
    : GroupCleanupSystem(context, GameComponentsLookup::PlayECSIngredient)
{
}

} // namespace Core::Game::Play::ECS::Systems::CleanupSystems
