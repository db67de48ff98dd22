/*
 * Takes the group of one component index at construction, then on each pass hands its entities one
 * by one to the virtual per-entity step.
 */
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/GroupCleanupSystem.h"

#include "engine/ecs/Group.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

namespace Core::Game::Play::ECS::Systems::CleanupSystems
{

GroupCleanupSystem::GroupCleanupSystem(GameContext& context, int componentIndex)
    : _componentIndex(componentIndex), _context(context),
      _group(context.GetGroup(GameMatcher::AllOf({componentIndex})))
{
}

// An override replaces this removal, so it must remove the component itself or the entity is
// processed again on the next pass.
void GroupCleanupSystem::Cleanup(GameEntity& entity) { entity.RemoveComponent(_componentIndex); }

void GroupCleanupSystem::Cleanup()
{
    _group.GetEntities(_buffer);
    for (GameEntity* entity : _buffer)
    {
        Cleanup(*entity);
    }
}

} // namespace Core::Game::Play::ECS::Systems::CleanupSystems
