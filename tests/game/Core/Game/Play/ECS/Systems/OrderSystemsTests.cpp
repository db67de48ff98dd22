/*
 * Checks how queued orders reach guests and how they are filed once the guest arrives. A guest
 * entity starts with an empty order; the assigning system fills it from the front of the level's
 * queue, and after an arrival component is added the registering system files the same order as
 * single or multiple. Both systems run through one Feature, assignment first, over one level of
 * three dishes, and each Execute stands for one frame's execute step.
 */
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/AssignOrderToGuestSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/RegisterGuestOrderSystem.h"
#include "game/Sources/Generated/Feature.h"
#include "support/LevelWorld.h"

#include <gtest/gtest.h>

namespace
{

using namespace Core::Game::Play::ECS::Systems;
using cafe::test::LevelJson;
using cafe::test::LevelWorld;

// Order assignment and registration over guests made by hand as their views make them.
class OrderSystemsTests : public ::testing::Test
{
protected:
    OrderSystemsTests() : Level(LevelJson({{"Cup"}, {"Cup", "Cup"}, {"Cup", "Espresso", "MilkCow"}}))
    {
        Systems.Add(std::make_shared<ReactiveSystems::AssignOrderToGuestSystem>(Level.World, Level.Orders()));
        Systems.Add(std::make_shared<ReactiveSystems::RegisterGuestOrderSystem>(Level.World, Level.Orders()));
    }
    GameEntity& NewGuest()
    {
        GameEntity& guest = Level.World.CreateEntity();
        guest.AddPlayECSGuestView({}, nullptr);
        guest.AddPlayECSGuestOrder(nullptr);
        return guest;
    }

    LevelWorld Level;
    Feature Systems;
};

TEST_F(OrderSystemsTests, GuestsMadeInOneFrameGetTheQueuesOrdersInCreationOrderPricedOnce)
{
    // A copy, since assignment takes orders off the live queue. Its elements still point to the
    // same orders, so rewards set later can be read through it.
    const auto queue = Level.Orders().OrdersToAssign;
    GameEntity& first = NewGuest();
    GameEntity& second = NewGuest();
    Systems.Execute();
    EXPECT_EQ(first.playECSGuestOrder().Order, queue[0]);
    EXPECT_EQ(second.playECSGuestOrder().Order, queue[1]);
    ASSERT_EQ(Level.Orders().OrdersToAssign.size(), 1u);
    EXPECT_EQ(Level.Orders().OrdersToAssign.front(), queue[2]);
    const int reward = queue[0]->RewardAmount;
    EXPECT_GT(reward, 0);
    // No guest is new in this step, so nothing may price the first order again.
    Systems.Execute();
    EXPECT_EQ(queue[0]->RewardAmount, reward) << "the reward is fixed when the order is handed out";
}

TEST_F(OrderSystemsTests, ArrivalFilesOneIngredientAsSingleAndTwoOrMoreAsMultiple)
{
    std::vector<GameEntity*> guests = {&NewGuest(), &NewGuest(), &NewGuest()};
    Systems.Execute();
    for (GameEntity* guest : guests)
    {
        guest->AddPlayECSArrivedGuest({});
    }
    Systems.Execute();
    auto& orders = Level.Orders();
    EXPECT_EQ(orders.ActiveSingleIngredientOrders.Count(), 1u);
    EXPECT_EQ(orders.ActiveMultipleIngredientOrders.Count(), 2u)
        << "(Cup, Cup) is a multiple-ingredient order";
    const auto multiple = orders.ActiveMultipleIngredientOrders.Entries();
    std::vector<GameEntity*> filed;
    for (GameEntity* guest : guests)
    {
        EXPECT_TRUE(guest->hasPlayECSOrderedGuest());
        EXPECT_EQ(guest->playECSOrderedGuest().Order, guest->playECSGuestOrder().Order) << "one shared order";
        // With the orders (Cup), (Cup, Cup) and (Cup, Espresso, MilkCow), this keeps the second
        // and third guests, the expected filing order.
        if (guest->playECSGuestOrder().Order->Ingredients->size() > 1)
        {
            filed.push_back(guest);
        }
    }
    ASSERT_EQ(multiple.size(), 2u);
    EXPECT_EQ(multiple[0].first, filed[0]) << "filed in the order of the arrival events";
    EXPECT_EQ(multiple[1].first, filed[1]);
}

} // namespace
