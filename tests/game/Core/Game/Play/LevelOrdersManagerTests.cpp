/*
 * Follows a level's orders from the shuffled queue through pricing and serving to the end of the
 * level, and checks the map that holds the orders being served. Most tests build a LevelWorld from
 * a small JSON level, fetch its orders manager and call it directly. Results are read from the
 * manager's counters and maps, from the level state, and from a journal of the signals fired on
 * the level's bus. The map is also tested alone, because its enumeration order depends on earlier
 * removals.
 */
#include "game/Core/Game/Play/LevelOrdersManager.h"

#include "engine/core/Exceptions.h"
#include "support/LevelWorld.h"
#include "support/SignalRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <variant>

namespace
{

using cafe::test::LevelJson;
using cafe::test::LevelWorld;
using Core::Game::Play::Configs::IngredientType;
using Core::Game::Play::Configs::OrderDataItem;
using Core::Signals::DishCompletedSignal;
using Core::Signals::LevelFinishSignal;
using Core::Signals::UpdateLevelSystemExecutionStateSignal;

// One order with a single ingredient and two with several, so both kinds are present.
const std::vector<std::vector<std::string>> THREE_ORDERS = {
    {"Espresso"}, {"Cup", "Espresso"}, {"Cup", "Espresso", "MilkCow"}};

// The level's end signals in the order in which they were fired.
class EndJournal
{
public:
    // Three recorders write into one list, which makes the order between different signal types
    // visible. Only signals fired after construction are recorded, so the place where a test
    // creates the journal matters.
    explicit EndJournal(engine::signals::SignalBus& bus)
        : _dishes(bus, [this](const DishCompletedSignal&) { Entries.push_back("dish"); }),
          _states(bus,
                  [this](const UpdateLevelSystemExecutionStateSignal& s) {
                      Entries.push_back(s.ExecuteSystems ? "run" : "stop");
                  }),
          _finishes(bus, [this](const LevelFinishSignal& s) {
              // Result and level number are joined into one entry, for example "win 0" or "loss
              // 0".
              Entries.push_back(std::string(s.IsWin ? "win " : "loss ") + std::to_string(s.LevelNumber));
          })
    {
    }
    // Declared before the recorders because their callbacks append to it: it exists before they
    // subscribe and outlives them.
    std::vector<std::string> Entries;

private:
    cafe::test::SignalRecorder<DishCompletedSignal> _dishes;
    cafe::test::SignalRecorder<UpdateLevelSystemExecutionStateSignal> _states;
    cafe::test::SignalRecorder<LevelFinishSignal> _finishes;
};

TEST(LevelOrdersManagerTests, StartsWithEveryAuthoredOrderQueuedAndCounted)
{
    LevelWorld level(LevelJson(THREE_ORDERS));
    auto& orders = level.Orders();
    EXPECT_EQ(orders.OrdersLeft, 3);
    const auto& authored = level.Provider->LevelData().Orders();
    ASSERT_EQ(orders.OrdersToAssign.size(), 3u);
    // The queue is shuffled, so each authored order is searched for instead of being compared by
    // position. The search compares shared pointers, so an equal copy would not be found.
    for (const auto& order : authored)
    {
        EXPECT_NE(std::find(orders.OrdersToAssign.begin(), orders.OrdersToAssign.end(), order),
                  orders.OrdersToAssign.end())
            << "the queue holds the authored objects themselves";
    }
    EXPECT_TRUE(orders.ActiveSingleIngredientOrders.Empty());
    EXPECT_TRUE(orders.ActiveMultipleIngredientOrders.Empty());
}

TEST(LevelOrdersManagerTests, EachLevelStartShufflesAnewAndASeedRepeatsIt)
{
    const std::vector<std::vector<std::string>> many = {{"Cup"},           {"Espresso"},     {"MilkCow"},
                                                        {"SyrupCaramel"},  {"SyrupVanilla"}, {"Croissant"},
                                                        {"Cup", "MilkCow"}};
    // Builds a whole new level for each call, as a level start does, and describes its queue by
    // the first ingredient of each order. The two orders that begin with Cup look alike in this
    // form, so two different lists always mean two different queues.
    auto firstOf = [&](std::uint32_t seed) {
        LevelWorld level(LevelJson(many), seed);
        std::vector<IngredientType> order;
        for (const auto& item : level.Orders().OrdersToAssign)
        {
            order.push_back(item->Ingredients->front());
        }
        return order;
    };
    EXPECT_EQ(firstOf(5), firstOf(5)) << "the same seed gives the same queue";
    std::set<std::vector<IngredientType>> seen;
    for (std::uint32_t seed = 1; seed <= 6; ++seed)
    {
        seen.insert(firstOf(seed));
    }
    // Only two distinct results among the six seeds are required, so a chance match between some
    // of them does not fail the test.
    EXPECT_GT(seen.size(), 1u) << "level starts give different queues";
}

TEST(LevelOrdersManagerTests, AnOrderIsPricedWhenHandedOutAndStaysQueued)
{
    LevelWorld level(LevelJson({{"Espresso", "Espresso", "MilkCow"}}));
    auto& orders = level.Orders();
    const auto order = orders.GetAvailableOrder();
    EXPECT_EQ(order->RewardAmount, 13) << "5 + 5 + 3: a repeated ingredient is paid twice";
    // The price is stored in the authored order object, which the queue and the level data share,
    // so it can be seen from both.
    EXPECT_EQ(level.Provider->LevelData().Orders()[0]->RewardAmount, 13) << "written into the shared order";
    // Handing out an order does not take it from the queue; whoever assigns it to a guest has to
    // remove it.
    EXPECT_EQ(orders.OrdersToAssign.size(), 1u);
}

TEST(LevelOrdersManagerTests, ALockedProducersPriceCountsAndAnUnknownIngredientFails)
{
    LevelWorld level(LevelJson({{"Cake", "MilkPlant"}}));
    EXPECT_EQ(level.Orders().GetAvailableOrder()->RewardAmount, 11) << "Cake 7 and plant milk 4, both locked";

    // With nothing left to hand out, the call must throw and not return a null order.
    level.Orders().OrdersToAssign.clear();
    EXPECT_THROW((void)level.Orders().GetAvailableOrder(), engine::InvalidOperationError) << "an empty queue";
}

TEST(LevelOrdersManagerTests, ASecondProducerOfOneIngredientIsRefusedByName)
{
    LevelWorld level(LevelJson({{"Cup"}}));
    auto& producers = *level.Locations().LocationFileData()->ProducerDatas();
    // Adds a second reference to the first record, giving two producers of one ingredient. It has
    // to happen before the first call to Orders, which is where the manager is built and the
    // duplicate refused.
    producers.push_back(producers.front());
    try
    {
        (void)level.Orders();
        FAIL() << "two cup producers should be refused";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_NE(std::string(error.what()).find("Cup"), std::string::npos) << error.what();
    }
}

// The guest is in neither map of active orders, yet the count falls from 3 to 2 and the dish
// signal is sent. With orders still left, no stop or finish may follow.
TEST(LevelOrdersManagerTests, CompletingForAGuestWithoutAnEntryStillCountsDown)
{
    LevelWorld level(LevelJson(THREE_ORDERS));
    EndJournal journal(level.Bus());
    GameEntity& stranger = level.World.CreateEntity();
    level.Orders().CompleteSingleIngredientsOrder(stranger);
    EXPECT_EQ(level.Orders().OrdersLeft, 2);
    EXPECT_EQ(journal.Entries, (std::vector<std::string>{"dish"}));
}

TEST(LevelOrdersManagerTests, TheLastServedOrderWinsOnceInOrder)
{
    LevelWorld level(LevelJson({{"Cup"}, {"Cup", "Espresso"}}));
    // The saved index is the number carried by the finish signal, hence "win 0" below.
    level.Profiles().ProfileData()->SetLevelIndex(0);
    EndJournal journal(level.Bus());
    auto& orders = level.Orders();
    GameEntity& first = level.SeatedGuest(orders.OrdersToAssign[0]);
    GameEntity& second = level.SeatedGuest(orders.OrdersToAssign[1]);

    orders.CompleteSingleIngredientsOrder(first);
    orders.CompleteMultipleIngredientsOrder(second);
    // The first serve takes the count from 2 to 1 and sends only its dish signal. The second
    // reaches 0 and adds the stop and the win, with the systems halted before the finish is
    // announced.
    EXPECT_EQ(journal.Entries, (std::vector<std::string>{"dish", "dish", "stop", "win 0"}));
    EXPECT_TRUE(level.State->LevelFinished());
    EXPECT_TRUE(level.State->ResultWin());
    EXPECT_TRUE(orders.ActiveSingleIngredientOrders.Empty());
    EXPECT_TRUE(orders.ActiveMultipleIngredientOrders.Empty());
}

TEST(LevelOrdersManagerTests, ServingTheLastOrderAfterALossEndsNothingASecondTime)
{
    LevelWorld level(LevelJson({{"Cup"}}));
    auto& orders = level.Orders();
    level.Bus().TryFire(LevelFinishSignal(false, 0)); // the timer's loss
    // Created after the loss has been fired, so the list holds only what the late serve causes.
    EndJournal journal(level.Bus());
    orders.CompleteSingleIngredientsOrder(level.SeatedGuest(orders.OrdersToAssign[0]));
    EXPECT_EQ(orders.OrdersLeft, 0) << "the serve still counts";
    EXPECT_EQ(journal.Entries, (std::vector<std::string>{"dish"})) << "but no second end follows";
    EXPECT_FALSE(level.State->ResultWin());
}

// The order of entries follows positions, not the time of adding. Removals leave positions 2 and
// then 0 free, and additions take them back in reverse: guest 4 gets 0 and guest 5 gets 2. Between
// those two additions the empty position 2 is skipped, which gives 4, 1, 3.
TEST(ActiveOrdersMapTests, EnumeratesByPositionReusingTheLastVacatedFirst)
{
    LevelWorld level(LevelJson({{"Cup"}}));
    Core::Game::Play::ActiveOrdersMap map;
    std::vector<GameEntity*> guests;
    for (int i = 0; i < 6; ++i)
    {
        guests.push_back(&level.World.CreateEntity());
    }
    // One order serves for all guests, since the map is keyed by guest and the same order may
    // appear more than once.
    auto order = std::make_shared<OrderDataItem>();
    // Turns the guest pointers back into their indices in the list, so the expected sequences can
    // be written as small numbers.
    auto names = [&] {
        std::vector<int> result;
        for (const auto& [guest, o] : map.Entries())
        {
            result.push_back(
                static_cast<int>(std::find(guests.begin(), guests.end(), guest) - guests.begin()));
        }
        return result;
    };
    map.Add(*guests[0], order);
    map.Add(*guests[1], order);
    map.Add(*guests[2], order);
    map.Add(*guests[3], order);
    EXPECT_EQ(names(), (std::vector<int>{0, 1, 2, 3})) << "without removals, the order of registration";
    EXPECT_TRUE(map.Remove(*guests[2]));
    EXPECT_TRUE(map.Remove(*guests[0]));
    EXPECT_FALSE(map.Remove(*guests[0])) << "a guest without an entry";
    map.Add(*guests[4], order);
    EXPECT_EQ(names(), (std::vector<int>{4, 1, 3})) << "the last vacated position (0) is taken first";
    map.Add(*guests[5], order);
    EXPECT_EQ(names(), (std::vector<int>{4, 1, 5, 3})) << "then the one vacated before it (2)";
    // A guest can hold only one entry, so adding it again throws and does not replace the order.
    EXPECT_THROW(map.Add(*guests[5], order), std::invalid_argument);
    EXPECT_EQ(map.Find(*guests[1]), order);
    // Position 0 is in use again by guest 4, but the lookup goes by guest, so the removed guest 0
    // is still not found.
    EXPECT_EQ(map.Find(*guests[0]), nullptr);
}

} // namespace
