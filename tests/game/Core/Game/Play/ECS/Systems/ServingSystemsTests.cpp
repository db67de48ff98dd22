/*
 * Checks the way from an offered ingredient or a finished dish to a served guest. An ingredient
 * component on a producer is tried first against the single-ingredient orders, then against the
 * containers; an assembled-dish component on a container is matched against the guests' whole
 * orders. The cleanups then remove the frame's components and empty the served containers.
 * Containers used by a test are mostly made before Build, guests after it. Tests that need the
 * state between serving and cleanup call Execute and Cleanup separately instead of Tick.
 */
#include "engine/core/Time.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupAssembledDishSystem.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupClearedContainersSystem.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupCollectedDishSystem.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupCollectedIngredientsSystem.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupProducedIngredientsSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/CollectAssembledDishSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/CollectSingleIngredientDishSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/StoreIngredientsIntoContainersSystem.h"
#include "game/Core/Signals/DishCompletedSignal.h"
#include "game/Core/Signals/LevelFinishSignal.h"
#include "game/Sources/Generated/Feature.h"
#include "support/LevelWorld.h"
#include "support/SignalRecorder.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

using namespace Core::Game::Play::ECS::Systems;
using cafe::test::LevelJson;
using cafe::test::LevelWorld;
using Core::Game::Play::Configs::IngredientType;
using Core::Game::Play::Configs::OrderDataItem;
using IT = IngredientType;

// Makes an order item that belongs to no level queue. The list is filled in place because the item
// already owns one after construction. The same helper builds guests' orders and the dishes that
// containers offer; for the latter the reward stays 0, so coins can come only from the guest's
// order.
std::shared_ptr<OrderDataItem> Order(std::vector<IngredientType> ingredients, int reward = 0)
{
    auto order = std::make_shared<OrderDataItem>();
    *order->Ingredients = std::move(ingredients);
    order->RewardAmount = reward;
    return order;
}

// The three serving systems and the producer and container cleanups, in the frame's order, over
// a level whose dishes are (Cup, Espresso), (Cup, Espresso, MilkCow), (Cup, MilkPlant) and
// (Croissant).
class ServingSystemsTests : public ::testing::Test
{
protected:
    ServingSystemsTests()
        : Level(LevelJson(
              {{"Cup", "Espresso"}, {"Cup", "Espresso", "MilkCow"}, {"Cup", "MilkPlant"}, {"Croissant"}}))
    {
    }

    // Builds the systems once the level's containers exist, and runs the initialise step.
    void Build()
    {
        auto& orders = Level.Orders();
        auto single = std::make_shared<ReactiveSystems::CollectSingleIngredientDishSystem>(
            Level.World, orders, Level.Sounds(), *Level.State);
        // Kept as a member because two of the cleanups share it and the tests ask it which
        // ingredients a container accepts.
        Storing = std::make_shared<ReactiveSystems::StoreIngredientsIntoContainersSystem>(Level.World,
                                                                                          *Level.Provider);
        auto assembled = std::make_shared<ReactiveSystems::CollectAssembledDishSystem>(
            Level.World, orders, Level.Sounds(), *Level.State);
        // The order matters: single-ingredient orders get an offer before the containers do, so a
        // guest waiting for a lone cup is served although a container would also accept the cup.
        Systems.Add(single).Add(Storing).Add(assembled);
        Systems.Add(std::make_shared<CleanupSystems::CleanupProducedIngredientsSystem>(Level.World));
        Systems.Add(std::make_shared<CleanupSystems::CleanupCollectedIngredientsSystem>(Level.World));
        Systems.Add(std::make_shared<CleanupSystems::CleanupAssembledDishSystem>(Level.World));
        Systems.Add(std::make_shared<CleanupSystems::CleanupCollectedDishSystem>(Level.World, *Storing));
        Systems.Add(std::make_shared<CleanupSystems::CleanupClearedContainersSystem>(Level.World, *Storing));
        Systems.Initialize();
    }
    void Tick()
    {
        Systems.Execute();
        Systems.Cleanup();
    }
    // Gives the live list, not a copy. Writing through it does not recompute what the container
    // accepts, so tests that change or preset the content call
    // UpdatePossibleIngredientsForContainer or leave that to a cleanup.
    std::vector<IT>& Content(GameEntity& container)
    {
        return *container.playECSIngredientContainerView().Ingredients;
    }
    // Only membership counts: an ingredient that continues two dishes is listed twice.
    std::set<IT> Accepts(GameEntity& container)
    {
        const auto possible = Storing->PossibleIngredients(container.playECSIngredientContainerView());
        return {possible.begin(), possible.end()};
    }

    // Declared before the systems, which hold references into it, so that it is destroyed after
    // them.
    LevelWorld Level;
    std::shared_ptr<ReactiveSystems::StoreIngredientsIntoContainersSystem> Storing;
    Feature Systems;
};

TEST_F(ServingSystemsTests, ContainersAcceptWhatContinuesALevelDish)
{
    GameEntity& container = Level.Container();
    Build();
    // Compared as a list, not through Accepts, so that a repeated entry would fail. Three dishes
    // begin with Cup, yet Cup is expected once; Croissant, a dish of one ingredient, is not
    // expected at all.
    EXPECT_EQ(Storing->PossibleIngredients(container.playECSIngredientContainerView()),
              (std::vector<IT>{IT::Cup}))
        << "a container's first registration lists each first ingredient once";
    // Pairs of content and accepted set. After (Cup), two dishes go on with Espresso and one with
    // MilkPlant, giving two distinct ingredients. After (Cup, Espresso), the dish of that length
    // is complete but the longer one still takes MilkCow. The last three contents are finished
    // dishes that no longer dish continues.
    const std::pair<std::vector<IT>, std::set<IT>> cases[] = {
        {{}, {IT::Cup}},
        {{IT::Cup}, {IT::Espresso, IT::MilkPlant}},
        {{IT::Cup, IT::Espresso}, {IT::MilkCow}},
        {{IT::Cup, IT::Espresso, IT::MilkCow}, {}},
        {{IT::Cup, IT::MilkPlant}, {}},
        {{IT::Croissant}, {}},
    };
    for (const auto& [content, accepted] : cases)
    {
        Content(container) = content;
        Storing->UpdatePossibleIngredientsForContainer(container.playECSIngredientContainerView());
        EXPECT_EQ(Accepts(container), accepted) << "content of " << content.size();
    }
}

TEST_F(ServingSystemsTests, AClearedContainerAcceptsTheFirstIngredientsAgainAfterTheFramesCleanup)
{
    GameEntity& container = Level.Container({IT::Cup, IT::MilkPlant});
    GameEntity& producer = Level.Producer();
    Build();
    // Recomputed from the preset content: no dish goes on after (Cup, MilkPlant), so the set must
    // become empty before the clearing is tested.
    Storing->UpdatePossibleIngredientsForContainer(container.playECSIngredientContainerView());
    ASSERT_TRUE(Accepts(container).empty()) << "a finished dish takes nothing more";
    // The player empties it, as its view does.
    Content(container).clear();
    // Clearing the list alone leaves the accepted set empty. This component asks the frame's
    // cleanup to recompute it, after which the component is gone again.
    container.AddPlayECSClearedContainer(&container.playECSIngredientContainerView());
    Tick();
    EXPECT_FALSE(container.hasPlayECSClearedContainer());
    EXPECT_EQ(Accepts(container), (std::set<IT>{IT::Cup}));
    // Offered a frame later, because the storing system runs before the cleanup that reopens the
    // container.
    producer.AddPlayECSIngredient(IT::Cup);
    Tick();
    EXPECT_EQ(Content(container), (std::vector<IT>{IT::Cup})) << "the next cup goes into it";
}

TEST_F(ServingSystemsTests, AnOfferGoesIntoTheFirstContainerThatAcceptsIt)
{
    GameEntity& first = Level.Container({IT::Cup, IT::MilkPlant});
    GameEntity& second = Level.Container();
    GameEntity& producer = Level.Producer();
    Build();
    Storing->UpdatePossibleIngredientsForContainer(first.playECSIngredientContainerView());
    producer.AddPlayECSIngredient(IT::Cup);
    // Execute without Cleanup, so that the collected mark on the producer can be seen before the
    // cleanup takes it away with the offer.
    Systems.Execute();
    EXPECT_TRUE(Content(first) == (std::vector<IT>{IT::Cup, IT::MilkPlant}))
        << "the full container accepts nothing";
    EXPECT_EQ(Content(second), (std::vector<IT>{IT::Cup}));
    EXPECT_EQ(Accepts(second), (std::set<IT>{IT::Espresso, IT::MilkPlant})) << "recomputed at once";
    EXPECT_TRUE(producer.hasPlayECSCollectedIngredient());
    Systems.Cleanup();
    EXPECT_FALSE(producer.hasPlayECSIngredient());
    EXPECT_FALSE(producer.hasPlayECSCollectedIngredient());
}

TEST_F(ServingSystemsTests, ASingleIngredientOrderIsServedBeforeAnyContainerIsTried)
{
    GameEntity& container = Level.Container();
    GameEntity& producer = Level.Producer();
    Build();
    // Cup is wanted here by both the guest and the empty container, so the result shows which is
    // tried first. The level has four dishes, so serving one brings OrdersLeft from 4 to 3.
    GameEntity& guest = Level.SeatedGuest(Order({IT::Cup}, 2));
    producer.AddPlayECSIngredient(IT::Cup);
    Systems.Execute();
    EXPECT_TRUE(Content(container).empty()) << "the container, which accepts Cup, is not tried";
    EXPECT_TRUE(guest.hasPlayECSServedGuest());
    EXPECT_EQ(&*guest.playECSServedGuest().GuestEntity, &guest);
    EXPECT_FALSE(guest.hasPlayECSGuestOrder());
    EXPECT_EQ(Level.State->CoinsReceivedAmount, 2);
    EXPECT_EQ(Level.Orders().OrdersLeft, 3);
}

TEST_F(ServingSystemsTests, AnOfferNobodyTakesLeavesItsProducerReady)
{
    // No guest is seated, and MilkCow continues a dish only after (Cup, Espresso), so neither the
    // orders nor this container can take the offer.
    Level.Container({IT::Croissant});
    GameEntity& producer = Level.Producer();
    Build();
    producer.AddPlayECSIngredient(IT::MilkCow);
    Tick();
    EXPECT_FALSE(producer.hasPlayECSIngredient()) << "the offer ends with the frame";
    EXPECT_FALSE(producer.hasPlayECSCollectedIngredient()) << "nothing took it";
}

TEST_F(ServingSystemsTests, OnlyTheFirstOfferOfAKindPerFrameIsHandled)
{
    GameEntity& container = Level.Container();
    GameEntity& cups = Level.Producer();
    GameEntity& croissants = Level.Producer();
    Build();
    // This guest would take the croissant if the second offer were looked at, so its staying
    // unserved shows that the offer was passed over.
    GameEntity& guest = Level.SeatedGuest(Order({IT::Croissant}));
    cups.AddPlayECSIngredient(IT::Cup);
    croissants.AddPlayECSIngredient(IT::Croissant);
    Systems.Execute();
    EXPECT_EQ(Content(container), (std::vector<IT>{IT::Cup})) << "the first offer was stored";
    EXPECT_FALSE(guest.hasPlayECSServedGuest()) << "the second offer is ignored";
    EXPECT_FALSE(croissants.hasPlayECSCollectedIngredient());

    GameEntity& other = Level.Container({IT::Cup, IT::Espresso});
    (void)other;
    // Completes the stored cup by hand, so both containers now hold the same dish and either could
    // fill the waiting guest's order.
    Content(container) = {IT::Cup, IT::Espresso};
    GameEntity& waiting = Level.SeatedGuest(Order({IT::Cup, IT::Espresso}));
    // Ends the first frame before the dishes are offered; its cleanup would otherwise take the new
    // requests away with the old offers.
    Systems.Cleanup();
    container.AddPlayECSDishesAssembledDish(Order(Content(container)));
    other.AddPlayECSDishesAssembledDish(Order(Content(other)));
    Systems.Execute();
    EXPECT_TRUE(container.hasPlayECSDishesCollectedDish());
    EXPECT_FALSE(other.hasPlayECSDishesCollectedDish()) << "of two serve requests only the first is handled";
    EXPECT_TRUE(waiting.hasPlayECSServedGuest());
}

TEST_F(ServingSystemsTests, AnAssembledDishGoesToTheFirstExactlyMatchingOrder)
{
    GameEntity& container = Level.Container({IT::Cup, IT::Espresso});
    Build();
    // Both guests are near misses for (Cup, Espresso): one order has the same beginning but a
    // third ingredient, the other has the same two ingredients swapped. Length and sequence must
    // both agree.
    GameEntity& longer = Level.SeatedGuest(Order({IT::Cup, IT::Espresso, IT::MilkCow}, 10));
    GameEntity& reversed = Level.SeatedGuest(Order({IT::Espresso, IT::Cup}, 7));
    container.AddPlayECSDishesAssembledDish(Order(Content(container)));
    Tick();
    EXPECT_FALSE(longer.hasPlayECSServedGuest()) << "a content that only begins an order matches nothing";
    EXPECT_FALSE(reversed.hasPlayECSServedGuest()) << "nor one in another order";
    EXPECT_EQ(Content(container).size(), 2u) << "the container keeps its content";

    GameEntity& exact = Level.SeatedGuest(Order({IT::Cup, IT::Espresso}, 7));
    // The earlier request ended with its Tick, so the dish is offered anew now that a matching
    // guest sits. The offered item carries reward 0 and the guest's order 7, which tells the two
    // apart in the coins.
    container.AddPlayECSDishesAssembledDish(Order(Content(container)));
    Systems.Execute();
    EXPECT_TRUE(exact.hasPlayECSServedGuest());
    EXPECT_EQ(Level.State->CoinsReceivedAmount, 7) << "the guest's order is rewarded, not the offered item";
    EXPECT_EQ(Content(container).size(), 2u) << "a served dish stays until the end of the frame";
    Systems.Cleanup();
    EXPECT_TRUE(Content(container).empty());
    EXPECT_EQ(Accepts(container), (std::set<IT>{IT::Cup})) << "accepting the first ingredients again";
}

TEST_F(ServingSystemsTests, AfterAVacatedPositionTheNextFiledGuestIsServedFirst)
{
    GameEntity& producer = Level.Producer();
    Build();
    // The three are filed in the order a, b, c. Serving a leaves the first position empty, and d
    // is filed there, so the next search goes d, b, c and the second cup reaches d, though c has
    // waited longer.
    GameEntity& a = Level.SeatedGuest(Order({IT::Cup}));
    GameEntity& b = Level.SeatedGuest(Order({IT::Espresso}));
    GameEntity& c = Level.SeatedGuest(Order({IT::Cup}));
    producer.AddPlayECSIngredient(IT::Cup);
    Tick();
    EXPECT_TRUE(a.hasPlayECSServedGuest()) << "without removals, the guest filed first";
    GameEntity& d = Level.SeatedGuest(Order({IT::Cup}));
    producer.AddPlayECSIngredient(IT::Cup);
    Tick();
    EXPECT_TRUE(d.hasPlayECSServedGuest()) << "d took a's vacated position, ahead of c";
    EXPECT_FALSE(c.hasPlayECSServedGuest());
    EXPECT_FALSE(b.hasPlayECSServedGuest());
}

// Both ways of serving end the level with the last order: when the dish is announced and the
// level ends, the order is already rewarded (the HUD and the finish read the coins) and the
// guest not yet served.
class LastOrderTests : public ServingSystemsTests, public ::testing::WithParamInterface<bool>
{
};

TEST_P(LastOrderTests, EndsTheLevelRewardedBeforeTheGuestIsMarkedServed)
{
    const bool assembled = GetParam();
    // The container has to exist before Build, while the guest is added after it. The
    // single-ingredient case needs no container and leaves the pointer null; it is used only under
    // the same flag.
    GameEntity* container = assembled ? &Level.Container({IT::Cup, IT::Espresso}) : nullptr;
    Build();
    // The level starts with four orders; with one left, the next serving is the last and must end
    // the level.
    Level.Orders().OrdersLeft = 1;
    GameEntity& producer = Level.Producer();
    GameEntity& guest =
        Level.SeatedGuest(assembled ? Order({IT::Cup, IT::Espresso}, 9) : Order({IT::Croissant}, 6));
    std::vector<std::string> seen;
    // Notes the guest's mark and the coins at the moment a signal is fired, in the middle of
    // serving. Checks after Tick would see just the final state and could not tell the order of
    // these steps.
    const auto look = [&](const std::string& when) {
        seen.push_back(when + (guest.hasPlayECSServedGuest() ? " served" : " not served") + ", coins " +
                       std::to_string(Level.State->CoinsReceivedAmount));
    };
    cafe::test::SignalRecorder<Core::Signals::DishCompletedSignal> dish(Level.Bus(),
                                                                        [&](const auto&) { look("dish"); });
    cafe::test::SignalRecorder<Core::Signals::LevelFinishSignal> finish(Level.Bus(),
                                                                        [&](const auto&) { look("finish"); });
    if (assembled)
    {
        container->AddPlayECSDishesAssembledDish(Order(Content(*container)));
    }
    else
    {
        producer.AddPlayECSIngredient(IT::Croissant);
    }
    Tick();
    const std::string coins = assembled ? "9" : "6";
    // The sequence counts as well: the dish is announced first and the level finishes second, both
    // with the reward of 9 or 6 already paid. The served mark follows, as the last check shows.
    EXPECT_EQ(seen, (std::vector<std::string>{"dish not served, coins " + coins,
                                              "finish not served, coins " + coins}));
    EXPECT_TRUE(guest.hasPlayECSServedGuest());
}

// Runs the test for false and true, and names the two runs by the way of serving instead of by
// index.
INSTANTIATE_TEST_SUITE_P(BothWays, LastOrderTests, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AssembledDish" : "SingleIngredient"; });

} // namespace
