/*
 * Replaces an entity's movement request with a moving component that carries the direction, the
 * walking time and the request's callback.
 */
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/ApplyHorizontalMovementSystem.h"

#include "engine/core/Transform.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

#include <cmath>

namespace Core::Game::Play::ECS::Systems::ReactiveSystems
{

ApplyHorizontalMovementSystem::ApplyHorizontalMovementSystem(GameContext& context)
    : ReactiveSystem(context, GetTrigger())
{
}

const engine::ecs::Matcher& ApplyHorizontalMovementSystem::GetTrigger()
{
    return GameMatcher::PlayECSStartHorizontalMovement();
}

bool ApplyHorizontalMovementSystem::Filter(GameEntity& entity)
{
    return entity.hasPlayECSStartHorizontalMovement();
}

void ApplyHorizontalMovementSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities)
    {
        auto& request = entity->playECSStartHorizontalMovement();
        const auto& movable = entity->playECSHorizontalMovable();
        // An entity whose Transform is gone counts as standing at x = 0, so it still gets a walk
        // and its callback is passed on.
        const float x = movable.Transform ? movable.Transform->LocalPosition().x : 0.0f;
        const int direction = request.TargetX > x ? 1 : -1;
        // Speed divides here, so it must not be zero. From x = 5 to a target of -3 at speed 4, the
        // direction is -1 and the time |-8 / 4| = 2.
        const float movingTimeLeft = std::abs((request.TargetX - x) / movable.Speed);
        entity->AddPlayECSHorizontalMoving(direction, movingTimeLeft, request.Callback);
        // Removed last, because request refers to this component and is read up to the line above.
        entity->RemovePlayECSStartHorizontalMovement();
    }
}

} // namespace Core::Game::Play::ECS::Systems::ReactiveSystems
