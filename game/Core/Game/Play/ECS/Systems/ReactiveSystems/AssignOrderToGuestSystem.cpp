/*
 * Gives each entity that has gained a guest order component an order from the level's waiting
 * queue. The queue shrinks with each guest served here, and SpawnGuestsSystem compares its length
 * with the guests under way before it spawns another.
 */
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/AssignOrderToGuestSystem.h"

#include "game/Core/Game/Play/LevelOrdersManager.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

namespace Core::Game::Play::ECS::Systems::ReactiveSystems
{

AssignOrderToGuestSystem::AssignOrderToGuestSystem(GameContext& context,
                                                   LevelOrdersManager& levelOrdersManager)
    : ReactiveSystem(context, GetTrigger()), _levelOrdersManager(levelOrdersManager)
{
}

const engine::ecs::Matcher& AssignOrderToGuestSystem::GetTrigger()
{
    return GameMatcher::PlayECSGuestOrder();
}

bool AssignOrderToGuestSystem::Filter(GameEntity& entity) { return entity.hasPlayECSGuestOrder(); }

void AssignOrderToGuestSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities)
    {
        // Set in place: the component is not replaced, so no component event is raised.
        entity->playECSGuestOrder().Order = _levelOrdersManager.GetAvailableOrder();
        auto& queue = _levelOrdersManager.OrdersToAssign;
        // The queue must not be empty here, since erasing begin() of an empty container is
        // undefined. Erasing inside the loop moves the next guest of the batch on to the following
        // order.
        queue.erase(queue.begin());
    }
}

} // namespace Core::Game::Play::ECS::Systems::ReactiveSystems
