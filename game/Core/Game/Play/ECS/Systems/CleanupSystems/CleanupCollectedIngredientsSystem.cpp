/*
 * Supplies only the component index; the inherited default removes the taken mark from each entity
 * in the group and leaves its other components alone.
 */
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupCollectedIngredientsSystem.h"

#include "game/Sources/Generated/Game/GameComponentsLookup.h"

namespace Core::Game::Play::ECS::Systems::CleanupSystems
{

CleanupCollectedIngredientsSystem::CleanupCollectedIngredientsSystem(GameContext& context)
    : GroupCleanupSystem(context, GameComponentsLookup::PlayECSCollectedIngredient)
{
}

} // namespace Core::Game::Play::ECS::Systems::CleanupSystems
