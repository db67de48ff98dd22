/*
 * Hands the icon-request index to the inherited cleanup; only the component goes, and its shared
 * ingredient list lives on while another owner holds it.
 */
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupSpawnIngredientViewsSystem.h"

#include "game/Sources/Generated/Game/GameComponentsLookup.h"

namespace Core::Game::Play::ECS::Systems::CleanupSystems
{

CleanupSpawnIngredientViewsSystem::CleanupSpawnIngredientViewsSystem(GameContext& context)
    : GroupCleanupSystem(context, GameComponentsLookup::PlayECSSpawnIngredientViews)
{
}

} // namespace Core::Game::Play::ECS::Systems::CleanupSystems
