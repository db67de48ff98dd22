/*
 * Holds the payment and release steps that both serving systems call after finding a matching
 * guest. Callers pay first, since releasing the guest removes the order that holds the reward.
 */
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/OrderServingSystem.h"

#include "game/Core/Game/Play/LevelStateHandler.h"

namespace Core::Game::Play::ECS::Systems::ReactiveSystems
{

OrderServingSystem::OrderServingSystem(GameContext& context, const engine::ecs::Matcher& trigger,
                                       Play::LevelOrdersManager& levelOrdersManager,
                                       Common::SoundManager& soundManager,
                                       Play::LevelStateHandler& levelStateHandler)
    : ReactiveSystem(context, trigger), _levelOrdersManager(levelOrdersManager), _soundManager(soundManager),
      _levelStateHandler(levelStateHandler)
{
}

void OrderServingSystem::ApplyOrderReward(const Configs::OrderDataItem& orderDataItem)
{
    _levelStateHandler.CoinsReceivedAmount += orderDataItem.RewardAmount;
}

void OrderServingSystem::MakeGuestServed(GameEntity& guestEntity)
{
    // The order goes before the served mark is added: GuestSeatingSystem checks for an order first
    // and would otherwise seat the guest again.
    guestEntity.RemovePlayECSGuestOrder();
    guestEntity.AddPlayECSServedGuest(&guestEntity);
}

} // namespace Core::Game::Play::ECS::Systems::ReactiveSystems
