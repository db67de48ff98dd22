/*
 * Exercises the typed component accessors of GameEntity on a real GameContext: what a component
 * holds after an add, replace or remove, which events are raised, and what is thrown on misuse.
 * Each test makes its own context, so no entity or subscription carries over from one test to the
 * next. Event handlers write into locals that are compared right after the call, so the tests rely
 * on events being raised before the accessor returns.
 */
#include "game/Core/Game/Play/Configs/OrderDataItem.h"
#include "game/Core/Game/Play/UI/GuestSeat.h"
#include "game/Sources/Generated/Game/GameContext.h"

#include "engine/ecs/EcsError.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Core::Game::Play::Configs::IngredientType;
using Core::Game::Play::Configs::OrderDataItem;
using Core::Game::Play::UI::GuestSeat;
using engine::ecs::Entity;
using engine::ecs::IComponent;

std::shared_ptr<GuestSeat> SomeSeat() { return std::make_shared<GuestSeat>(); }

TEST(GameEntityTests, AnAddFromThePoolSetsExactlyTheArguments)
{
    GameContext context;
    GameEntity& first = context.CreateEntity();
    first.AddPlayECSGuestView(nullptr, SomeSeat());
    // Kept only to compare addresses: the component leaves the entity on the next line and is not
    // read through this pointer again.
    auto* reused = &first.playECSGuestView();
    first.RemovePlayECSGuestView();

    GameEntity& second = context.CreateEntity();
    // Null differs from the seat given to the first entity, so a field the add failed to overwrite
    // would show below.
    second.AddPlayECSGuestView(nullptr, nullptr);

    EXPECT_EQ(&second.playECSGuestView(), reused) << "the pooled object is taken";
    EXPECT_EQ(second.playECSGuestView().Seat, nullptr) << "the seat of its earlier use must not survive";
}

TEST(GameEntityTests, FiveAccessorsSetEveryFieldInOrder)
{
    GameContext context;
    GameEntity& entity = context.CreateEntity();
    int arrivals = 0;
    EXPECT_FALSE(entity.hasPlayECSHorizontalMoving());

    entity.AddPlayECSHorizontalMoving(-1, 2.5f, [&] { ++arrivals; });
    ASSERT_TRUE(entity.hasPlayECSHorizontalMoving());
    EXPECT_EQ(entity.playECSHorizontalMoving().Direction, -1);
    EXPECT_FLOAT_EQ(entity.playECSHorizontalMoving().MovingTimeLeft, 2.5f);
    // Called by hand, as no system runs here: arrivals goes from 0 to 1 through this call alone.
    entity.playECSHorizontalMoving().Callback();
    EXPECT_EQ(arrivals, 1);

    // A null callback must displace the counting one and leave the field empty, which tests as
    // false.
    entity.ReplacePlayECSHorizontalMoving(1, 0.5f, nullptr);
    EXPECT_EQ(entity.playECSHorizontalMoving().Direction, 1);
    EXPECT_FALSE(entity.playECSHorizontalMoving().Callback);

    entity.RemovePlayECSHorizontalMoving();
    EXPECT_FALSE(entity.hasPlayECSHorizontalMoving());
    EXPECT_THROW((void)entity.playECSHorizontalMoving(), engine::ecs::EcsError);
}

TEST(GameEntityTests, ReplaceOfAnAbsentComponentRaisesOnlyTheAddedEvent)
{
    GameContext context;
    GameEntity& entity = context.CreateEntity();
    std::vector<std::string> seen;
    entity.OnComponentAdded.Add(
        [&](Entity&, int index, IComponent&) { seen.push_back("added " + std::to_string(index)); });
    entity.OnComponentReplaced.Add(
        [&](Entity&, int, IComponent&, IComponent&) { seen.push_back("replaced"); });

    entity.ReplacePlayECSIngredient(IngredientType::Cake);

    // The 10 is the index of PlayECSIngredient written out, so renumbering the components means
    // changing this text. Comparing the whole list also rules out a "replaced" entry or a second
    // "added" one.
    EXPECT_EQ(seen, (std::vector<std::string>{"added 10"}));
    EXPECT_EQ(entity.playECSIngredient().IngredientType, IngredientType::Cake);
}

TEST(GameEntityTests, TheRemovedEventSeesTheFieldsStillSet)
{
    GameContext context;
    GameEntity& entity = context.CreateEntity();
    auto order = std::make_shared<OrderDataItem>();
    entity.AddPlayECSGuestOrder(order);
    std::shared_ptr<OrderDataItem> seen;
    entity.OnComponentRemoved.Add([&](Entity&, int index, IComponent& component) {
        EXPECT_EQ(index, GameComponentsLookup::PlayECSGuestOrder);
        // The cast holds because a guest order is the only component this entity ever gets.
        seen = static_cast<Play::ECS::GuestOrderComponent&>(component).Order;
    });

    entity.RemovePlayECSGuestOrder();

    EXPECT_EQ(seen, order) << "the removed component is handed over with its order";
}

TEST(GameEntityTests, AddingAPresentComponentFailsNamingTheWorldAndComponent)
{
    GameContext context;
    GameEntity& entity = context.CreateEntity();
    auto order = std::make_shared<OrderDataItem>();
    entity.AddPlayECSGuestOrder(order);
    try
    {
        // Passing null makes a wrongly accepted add visible in the last check, which expects the
        // first order.
        entity.AddPlayECSGuestOrder(nullptr);
        FAIL() << "a second PlayECSGuestOrder must be refused";
    }
    catch (const engine::ecs::EcsError& error)
    {
        const std::string message = error.what();
        EXPECT_NE(message.find("'PlayECSGuestOrder'"), std::string::npos) << message;
        EXPECT_NE(message.find("world 'Game'"), std::string::npos) << message;
    }
    EXPECT_EQ(entity.playECSGuestOrder().Order, order) << "the entity keeps its component";
}

TEST(GameEntityTests, AServedGuestNamesItsOwnEntity)
{
    GameContext context;
    GameEntity& guest = context.CreateEntity();
    guest.AddPlayECSServedGuest(&guest);
    EXPECT_EQ(guest.playECSServedGuest().GuestEntity, &guest);
}

} // namespace
