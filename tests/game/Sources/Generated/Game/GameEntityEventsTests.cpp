/*
 * Checks the added and removed events that GameEntity raises for each component: who hears them,
 * with which values, and how a listener is taken off again. Each test makes its own GameContext,
 * subscribes with lambdas or with a Listener's member functions, changes components and compares
 * what was heard. A subscription returns a token, and RemoveComponentListener uses that token to
 * find the listener.
 */
#include "game/Core/Game/Play/Configs/OrderDataItem.h"
#include "game/Sources/Generated/Game/GameContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Core::Game::Play::Configs::IngredientType;

// A listener object with typed handlers, as a view has them.
struct Listener
{
    void OnMoving(GameEntity& entity, const Play::ECS::HorizontalMovingComponent& component)
    {
        // The values are turned into text during the call, so the record does not depend on the
        // component after the event.
        Heard.push_back("moving " + std::to_string(component.Direction) + " on " +
                        std::to_string(entity.CreationIndex()));
    }
    void OnIngredientRemoved(GameEntity& /*entity*/, const Play::ECS::CollectedIngredientComponent& component)
    {
        Heard.push_back("removed " + std::to_string(static_cast<int>(component.IngredientType)));
    }
    std::vector<std::string> Heard;
};

TEST(GameEntityEventsTests, ATypedListenerHearsOnlyItsComponentAsItsOwnClass)
{
    GameContext context;
    GameEntity& entity = context.CreateEntity();
    Listener listener;
    entity.OnPlayECSHorizontalMovingAdded(&listener, &Listener::OnMoving);
    // This component and the ingredient are added to raise events that the listener must ignore,
    // as it must the removal further down. The single entry expected holds direction -1 and index
    // 0, that of the first entity in a new context.
    entity.AddPlayECSHorizontalMovable(nullptr, 2.0f);
    entity.AddPlayECSIngredient(IngredientType::Cake);
    entity.AddPlayECSHorizontalMoving(-1, 3.0f, nullptr);
    entity.RemovePlayECSHorizontalMoving();
    EXPECT_EQ(listener.Heard, std::vector<std::string>{"moving -1 on 0"});
}

TEST(GameEntityEventsTests, ARemovedListenerGetsTheComponentWithItsValuesStillSet)
{
    GameContext context;
    GameEntity& entity = context.CreateEntity();
    Listener listener;
    entity.OnPlayECSCollectedIngredientRemoved(&listener, &Listener::OnIngredientRemoved);
    entity.AddPlayECSCollectedIngredient(IngredientType::SyrupVanilla);
    EXPECT_TRUE(listener.Heard.empty()) << "the added event is not the removed one";
    entity.RemovePlayECSCollectedIngredient();
    // 5 is the numeric value of SyrupVanilla. Reading it in the handler shows that the event comes
    // before the component's values are lost.
    EXPECT_EQ(listener.Heard, std::vector<std::string>{"removed 5"});
}

TEST(GameEntityEventsTests, RemovingAListenerStopsItAndEmptiesItsToken)
{
    GameContext context;
    GameEntity& entity = context.CreateEntity();
    int heardA = 0;
    int heardB = 0;
    auto a = entity.OnPlayECSOrderedGuestAdded(
        [&](GameEntity&, const Play::ECS::OrderedGuestComponent&) { ++heardA; });
    auto b = entity.OnPlayECSOrderedGuestAdded(
        [&](GameEntity&, const Play::ECS::OrderedGuestComponent&) { ++heardB; });
    // Empties the token it is given, so the second call with the same token has nothing left to
    // remove.
    entity.RemoveComponentListener(a);
    EXPECT_FALSE(a);
    EXPECT_NO_THROW(entity.RemoveComponentListener(a)) << "removing twice is harmless";
    entity.AddPlayECSOrderedGuest(nullptr);
    EXPECT_EQ(heardA, 0);
    EXPECT_EQ(heardB, 1) << "the other listener of the same component stays";
    EXPECT_TRUE(b);
}

TEST(GameEntityEventsTests, DestroyingTheEntityDropsItsListenersAndAReusedEntityStartsWithoutThem)
{
    GameContext context;
    GameEntity& entity = context.CreateEntity();
    int heard = 0;
    auto token = entity.OnPlayECSIngredientRemoved(
        [&](GameEntity&, const Play::ECS::IngredientComponent&) { ++heard; });
    entity.AddPlayECSIngredient(IngredientType::Cup);
    entity.Destroy();
    EXPECT_EQ(heard, 1) << "destroying removes the component, which the listener still hears";

    GameEntity& reused = context.CreateEntity();
    // Asserted because the checks below mean something only when both references name one object:
    // the old token is then tried on an entity that has begun a new life.
    ASSERT_EQ(&reused, &entity) << "the world reuses the entity object";
    EXPECT_NO_THROW(reused.RemoveComponentListener(token))
        << "a stale token names no listener of the new entity";
    reused.AddPlayECSIngredient(IngredientType::Cup);
    reused.RemovePlayECSIngredient();
    // Still 1 from the destroy: had the old listener survived, the removal just above would have
    // made it 2.
    EXPECT_EQ(heard, 1);
}

TEST(GameEntityEventsTests, ATokenRemovesOnlyTheListenerItNames)
{
    GameContext context;
    GameEntity& entity = context.CreateEntity();
    int added = 0;
    int removed = 0;
    auto onAdded =
        entity.OnPlayECSIngredientAdded([&](GameEntity&, const Play::ECS::IngredientComponent&) { ++added; });
    auto onRemoved = entity.OnPlayECSIngredientRemoved(
        [&](GameEntity&, const Play::ECS::IngredientComponent&) { ++removed; });
    // Equal ids are the premise of this test: removal has to tell the two events apart by more
    // than the id, or taking off one listener could take off the other.
    ASSERT_EQ(onAdded.Id, onRemoved.Id) << "the two events number their listeners each on its own";
    entity.RemoveComponentListener(onRemoved);
    entity.AddPlayECSIngredient(IngredientType::Cup);
    entity.RemovePlayECSIngredient();
    EXPECT_EQ(added, 1) << "removing the removed-event listener keeps the added-event one";
    EXPECT_EQ(removed, 0);
}

} // namespace
