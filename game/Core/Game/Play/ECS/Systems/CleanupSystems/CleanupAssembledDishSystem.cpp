/*
 * Binds the shared group cleanup to the assembled-dish component; there is no override, since
 * removing the component is the whole job.
 */
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupAssembledDishSystem.h"

#include "game/Sources/Generated/Game/GameComponentsLookup.h"

namespace Core::Game::Play::ECS::Systems::CleanupSystems
{

CleanupAssembledDishSystem::CleanupAssembledDishSystem(GameContext& context)
    : GroupCleanupSystem(context, GameComponentsLookup::PlayECSDishesAssembledDish)
{
}

} // namespace Core::Game::Play::ECS::Systems::CleanupSystems
