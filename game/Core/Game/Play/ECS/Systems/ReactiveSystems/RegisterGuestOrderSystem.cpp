/*
 * Handles guests on whom the arrival component has been set: Filter drops an entity that has lost
 * it by the time the batch runs, and Execute puts each remaining order into one of the two
 * collections of LevelOrdersManager, then hangs the same order on the guest.
 */
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/RegisterGuestOrderSystem.h"

#include "game/Core/Game/Play/LevelOrdersManager.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

#include <stdexcept>

namespace Core::Game::Play::ECS::Systems::ReactiveSystems
{

RegisterGuestOrderSystem::RegisterGuestOrderSystem(GameContext& context,
                                                   LevelOrdersManager& levelOrdersManager)
    : ReactiveSystem(context, GetTrigger()), _levelOrdersManager(levelOrdersManager)
{
}

const engine::ecs::Matcher& RegisterGuestOrderSystem::GetTrigger()
{
    return GameMatcher::PlayECSArrivedGuest();
}

bool RegisterGuestOrderSystem::Filter(GameEntity& entity) { return entity.hasPlayECSArrivedGuest(); }

void RegisterGuestOrderSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities)
    {
        auto order = entity->playECSGuestOrder().Order;
        // The throw leaves the later guests of the batch unfiled; SystemsExecutor::Tick catches it
        // and stops the level.
        if (order == nullptr || order->Ingredients == nullptr)
        {
            throw std::logic_error("RegisterGuestOrderSystem: a guest arrived at its seat without an order");
        }
        // Two ingredients go to the multiple list; one, or an empty list, goes to the single list.
        if (order->Ingredients->size() > 1)
        {
            _levelOrdersManager.ActiveMultipleIngredientOrders.Add(*entity, order);
        }
        else
        {
            _levelOrdersManager.ActiveSingleIngredientOrders.Add(*entity, order);
        }
        entity->AddPlayECSOrderedGuest(order);
    }
}

} // namespace Core::Game::Play::ECS::Systems::ReactiveSystems
