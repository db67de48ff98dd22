/*
 * Compares the dish a container offers with the active multiple-ingredient orders and, on a match,
 * pays the reward, marks the container, completes the order and releases the guest. The reward and
 * release steps come from OrderServingSystem. Without a match nothing is changed and no sound is
 * played.
 */
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/CollectAssembledDishSystem.h"

#include "game/Common/SoundManager.h"
#include "game/Core/Game/Play/LevelOrdersManager.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

namespace Core::Game::Play::ECS::Systems::ReactiveSystems
{

CollectAssembledDishSystem::CollectAssembledDishSystem(GameContext& context,
                                                       Play::LevelOrdersManager& levelOrdersManager,
                                                       Common::SoundManager& soundManager,
                                                       Play::LevelStateHandler& levelStateHandler)
    : OrderServingSystem(context, GetTrigger(), levelOrdersManager, soundManager, levelStateHandler)
{
}

const engine::ecs::Matcher& CollectAssembledDishSystem::GetTrigger()
{
    return GameMatcher::PlayECSDishesAssembledDish();
}

bool CollectAssembledDishSystem::Filter(GameEntity& entity) { return entity.hasPlayECSDishesAssembledDish(); }

void CollectAssembledDishSystem::Execute(std::vector<GameEntity*>& entities)
{
    // Of the serve requests of one frame only the first is handled.
    GameEntity& container = *entities.front();
    // A copy of the pointer, not a reference into the component: it is what the container's
    // collected dish is given below, and dish refers into the item it points to.
    const auto offered = container.playECSDishesAssembledDish().OrderDataItem;
    const auto& dish = *offered->Ingredients;
    const auto* match = LevelOrdersManager().ActiveMultipleIngredientOrders.FindFirst(
        [&dish](const GameEntity&, const ActiveOrdersMap::Order& order) {
            // Compares whole sequences: a dish of A, B matches the order A, B, but neither A, B, C
            // nor B, A.
            return *order->Ingredients == dish;
        });
    if (match == nullptr)
    {
        return; // the container keeps its content
    }
    GameEntity& guest = *match->first;
    // The guest's order is the one rewarded; the offered item's own reward (0) plays no part.
    ApplyOrderReward(*guest.playECSGuestOrder().Order);
    // Completing the order changes the collection that was searched, so match is not read after
    // this point; the guest was taken from it beforehand.
    MarkOrderAsCompleted(container, offered, guest);
    // Has to follow the reward, because it removes the order component from which the reward is
    // read.
    MakeGuestServed(guest);
    SoundManager().PlayOrderCompletedSound();
}

void CollectAssembledDishSystem::MarkOrderAsCompleted(
    GameEntity& container, const std::shared_ptr<Configs::OrderDataItem>& completedOrderDataItem,
    GameEntity& guestEntity)
{
    container.AddPlayECSDishesCollectedDish(completedOrderDataItem);
    LevelOrdersManager().CompleteMultipleIngredientsOrder(guestEntity);
}

} // namespace Core::Game::Play::ECS::Systems::ReactiveSystems
