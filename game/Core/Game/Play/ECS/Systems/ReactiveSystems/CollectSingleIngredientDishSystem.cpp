/*
 * Tries to serve an offered ingredient straight to a guest with an active single-ingredient order.
 * On a match the producer is marked with the collected ingredient, the reward is paid, and the
 * guest is released through the steps inherited from OrderServingSystem.
 */
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/CollectSingleIngredientDishSystem.h"

#include "game/Common/SoundManager.h"
#include "game/Core/Game/Play/LevelOrdersManager.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

namespace Core::Game::Play::ECS::Systems::ReactiveSystems
{

CollectSingleIngredientDishSystem::CollectSingleIngredientDishSystem(
    GameContext& context, Play::LevelOrdersManager& levelOrdersManager, Common::SoundManager& soundManager,
    Play::LevelStateHandler& levelStateHandler)
    : OrderServingSystem(context, GetTrigger(), levelOrdersManager, soundManager, levelStateHandler)
{
}

const engine::ecs::Matcher& CollectSingleIngredientDishSystem::GetTrigger()
{
    return GameMatcher::PlayECSIngredient();
}

bool CollectSingleIngredientDishSystem::Filter(GameEntity& entity)
{
    // With no single-ingredient order active, the offer is filtered out and Execute has nothing to
    // search for it.
    return entity.hasPlayECSIngredient() && !LevelOrdersManager().ActiveSingleIngredientOrders.Empty();
}

void CollectSingleIngredientDishSystem::Execute(std::vector<GameEntity*>& entities)
{
    // Of the offers of one frame only the first is handled; one offer serves one guest.
    GameEntity& producer = *entities.front();
    const Configs::IngredientType ingredient = producer.playECSIngredient().IngredientType;
    const auto* match = LevelOrdersManager().ActiveSingleIngredientOrders.FindFirst(
        [ingredient](const GameEntity&, const ActiveOrdersMap::Order& order) {
            // The emptiness test comes first because front() on an empty list is undefined. Only
            // the first ingredient is compared, so this relies on the searched orders holding no
            // more than one.
            return !order->Ingredients->empty() && order->Ingredients->front() == ingredient;
        });
    if (match == nullptr)
    {
        return; // the offer goes on to the containers
    }
    GameEntity& guest = *match->first;
    producer.AddPlayECSCollectedIngredient(ingredient);
    // Reads the order through the guest's component, so it must run before MakeGuestServed removes
    // that component.
    ApplyOrderReward(*guest.playECSGuestOrder().Order);
    LevelOrdersManager().CompleteSingleIngredientsOrder(guest);
    MakeGuestServed(guest);
    SoundManager().PlayOrderCompletedSound();
}

} // namespace Core::Game::Play::ECS::Systems::ReactiveSystems
