/*
 * Passes the arrived-guest component index to the shared base, whose default step removes that
 * component from each entity holding it.
 */
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupArrivedGuestSystem.h"

#include "game/Sources/Generated/Game/GameComponentsLookup.h"

namespace Core::Game::Play::ECS::Systems::CleanupSystems
{

CleanupArrivedGuestSystem::CleanupArrivedGuestSystem(GameContext& context)
    : GroupCleanupSystem(context, GameComponentsLookup::PlayECSArrivedGuest)
{
}

} // namespace Core::Game::Play::ECS::Systems::CleanupSystems
