#include "game/Core/Game/Play/ECS/Systems/ExecuteSystems/HorizontalMoveSystem.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Group.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

#include <functional>

namespace Core::Game::Play::ECS::Systems::ExecuteSystems
{

HorizontalMoveSystem::HorizontalMoveSystem(GameContext& context)
    : _context(context), _group(context.GetGroup(GameMatcher::PlayECSHorizontalMoving()))
{
}

void HorizontalMoveSystem::Execute()
{
    const float deltaTime = engine::Time::DeltaTime();
    _group.GetEntities(_buffer);
    for (GameEntity* entity : _buffer)
    {
        // An earlier arrival of this frame may have destroyed or stopped this walker.
        if (!entity->IsEnabled() || !entity->hasPlayECSHorizontalMoving())
        {
            continue;
        }
        auto& moving = entity->playECSHorizontalMoving();
        if (moving.MovingTimeLeft > 0.0f)
        {
            moving.MovingTimeLeft -= deltaTime;
            // The full step is taken even when the time left has just fallen below zero.
            const auto& movable = entity->playECSHorizontalMovable();
            if (engine::Transform* transform = movable.Transform.Get())
            {
                engine::Vector3 position = transform->LocalPosition();
                position.x += movable.Speed * static_cast<float>(moving.Direction) * deltaTime;
                transform->SetLocalPosition(position);
            }
            continue;
        }
        // The walk ends before its callback runs, so the callback may start a new walk or
        // destroy the entity.
        std::function<void()> callback = std::move(moving.Callback);
        entity->RemovePlayECSHorizontalMoving();
        if (callback)
        {
            callback();
        }
    }
}

} // namespace Core::Game::Play::ECS::Systems::ExecuteSystems
