// Guest spawning, seating and walking in the level fixture scene (tests/fixtures/level), whose
// hall has six seats and two guest templates. Level 2 of the fixture spawns on every allowed
// frame (interval 0) with eight orders; level 3 does so with two orders and one guest template.
#include "game/Core/Game/Play/ECS/Behaviours/Views/GuestViewBehaviour.h"
#include "game/Core/Game/Play/ECS/Systems/ExecuteSystems/SpawnGuestsSystem.h"
#include "game/Core/Game/Play/LevelSceneFixture.h"
#include "game/Core/Game/Play/UI/PlayUIRoot.h"
#include "game/Core/Signals/SpawnFlyingConsumableSignal.h"
#include "support/SignalRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{

using Core::Game::Play::ECS::Systems::ExecuteSystems::SpawnGuestsSystem;
using Core::Signals::UpdateLevelSystemExecutionStateSignal;
using leveltest::IngredientType;

class GuestSystemsTests : public leveltest::LevelSceneFixture
{
protected:
    SpawnGuestsSystem& Spawner() { return Scene->Resolve<SpawnGuestsSystem>(); }
    Core::Game::Play::UI::PlayUIRoot& Hall() { return Scene->Resolve<Core::Game::Play::UI::PlayUIRoot>(); }
    // The names of the guest objects under the guests' root, in the order they were made.
    std::vector<std::string> GuestObjects()
    {
        std::vector<std::string> names;
        for (const auto& child : Hall().GuestsRoot->GameObject().Children())
        {
            names.push_back(child->Name());
        }
        return names;
    }
    int FreeSeats()
    {
        int free = 0;
        for (const auto& seat : Hall().GuestsSeats)
        {
            free += seat->Available ? 1 : 0;
        }
        return free;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Frame();
        }
    }
};

TEST_F(GuestSystemsTests, AFalseSignalFreezesTheCountdownAndATrueOneResumesIt)
{
    Start(0);
    Frame(); // the level starts and the first guest's spawn begins at once
    const float drawn = Spawner().TimeToSpawn();
    EXPECT_GE(drawn, 1.0f);
    EXPECT_LE(drawn, 2.0f) << "the interval is drawn between the level's spawn rates";
    Frames(10);
    const float running = Spawner().TimeToSpawn();
    EXPECT_LT(running, drawn);
    SceneBus->TryFire(UpdateLevelSystemExecutionStateSignal(false));
    Frames(30);
    EXPECT_FLOAT_EQ(Spawner().TimeToSpawn(), running) << "frozen while the level does not run";
    SceneBus->TryFire(UpdateLevelSystemExecutionStateSignal(true));
    Frame();
    EXPECT_LT(Spawner().TimeToSpawn(), running) << "resumed where it stood, without a new draw";
    EXPECT_GT(Spawner().TimeToSpawn(), running - 0.02f);
}

TEST_F(GuestSystemsTests, TheCountdownWaitsWhileEverySeatIsTaken)
{
    Start(0); // four orders, six seats, an interval of 1 to 2 s
    ASSERT_TRUE(WaitForAnOrder());
    // The other seats are taken as other guests would take them.
    std::vector<std::shared_ptr<Core::Game::Play::UI::GuestSeat>> taken;
    for (const auto& seat : Hall().GuestsSeats)
    {
        if (seat->Available)
        {
            seat->Available = false;
            taken.push_back(seat);
        }
    }
    ASSERT_EQ(FreeSeats(), 0);
    const float waiting = Spawner().TimeToSpawn();
    const int guests = GuestEntities();
    Frames(180);
    EXPECT_FLOAT_EQ(Spawner().TimeToSpawn(), waiting) << "no seat, so the next guest's time does not run";
    EXPECT_EQ(GuestEntities(), guests);

    taken.front()->Available = true;
    Frame();
    EXPECT_LT(Spawner().TimeToSpawn(), waiting) << "a free seat lets it run again";
}

TEST_F(GuestSystemsTests, NoMoreGuestsAreUnderWayThanSeatsAreFree)
{
    Start(2); // interval 0, eight orders, six seats
    Frames(120);
    EXPECT_EQ(GuestObjects().size(), 6u)
        << "a guest for each free seat, none beyond: " << ::testing::PrintToString(GuestObjects());
    EXPECT_EQ(FreeSeats(), 0);
    EXPECT_EQ(Orders().OrdersToAssign.size(), 2u);
    EXPECT_TRUE(Journal.Entries.size() == 1) << "no failure ended the level";
}

TEST_F(GuestSystemsTests, NoMoreGuestsAreUnderWayThanOrdersWaitAndOneTemplateRepeats)
{
    Start(3); // interval 0, two orders, one template
    Frames(120);
    EXPECT_EQ(GuestObjects(), (std::vector<std::string>{"GuestA", "GuestA"}))
        << "two guests for two orders, both from the one template";
    EXPECT_EQ(FreeSeats(), 4);
    EXPECT_TRUE(Orders().OrdersToAssign.empty());
}

TEST_F(GuestSystemsTests, AGuestStartsAndWalksAtTheSpawnPointsHeight)
{
    Start(0);
    // The template's own height (0) differs from the spawn point's.
    engine::Transform& spawnPoint = Find("Hall/SpawnPoint").Transform();
    spawnPoint.SetLocalPosition(engine::Vector3(-700.0f, 123.0f, 0.0f));
    Frames(3);
    ASSERT_EQ(GuestObjects().size(), 1u);
    engine::Transform& guest = Hall().GuestsRoot->GameObject().Children().front()->Transform();
    EXPECT_FLOAT_EQ(guest.LocalPosition().y, 123.0f);
    ASSERT_TRUE(WaitForAnOrder());
    EXPECT_FLOAT_EQ(guest.LocalPosition().y, 123.0f) << "the walk to the seat keeps the height";
}

TEST_F(GuestSystemsTests, EachGuestTakesAFreeSeatDrawnAtRandom)
{
    Start(2); // six guests for six seats
    Frames(240);
    std::vector<GameEntity*> guests;
    World().GetGroup(GameMatcher::PlayECSGuestView()).GetEntities(guests);
    std::sort(guests.begin(), guests.end(), [](const GameEntity* a, const GameEntity* b) {
        return a->CreationIndex() < b->CreationIndex();
    });
    std::vector<int> seats;
    for (GameEntity* guest : guests)
    {
        const auto& seat = guest->playECSGuestView().Seat;
        const auto found = std::find(Hall().GuestsSeats.begin(), Hall().GuestsSeats.end(), seat);
        ASSERT_NE(found, Hall().GuestsSeats.end());
        seats.push_back(static_cast<int>(found - Hall().GuestsSeats.begin()));
    }
    EXPECT_EQ(std::set<int>(seats.begin(), seats.end()).size(), 6u) << "one guest per seat";
    // One seating order in 720 is the hall's own; this run's seed draws another.
    EXPECT_NE(seats, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "the seats are not taken in the hall's order";
}

TEST_F(GuestSystemsTests, WithTwoTemplatesTheGuestsAlternate)
{
    Start(2);
    Frames(120);
    const auto names = GuestObjects();
    ASSERT_EQ(names.size(), 6u);
    for (std::size_t i = 1; i < names.size(); ++i)
    {
        EXPECT_NE(names[i - 1], names[i]) << "guest " << i;
    }
}

TEST_F(GuestSystemsTests, AServedGuestLeavesOnTheNextFrameAndFreesItsSeatAtOnce)
{
    Start(3);
    ASSERT_TRUE(WaitForAnOrder());
    Frames(240); // both guests seated
    ASSERT_EQ(Orders().ActiveSingleIngredientOrders.Count(), 2u);
    GameEntity* guest = Orders().ActiveSingleIngredientOrders.Entries().front().first;
    const auto seat = guest->playECSGuestView().Seat;
    Offer(IngredientType::Cup); // taps the cup stack; the offer is served in this frame's tick
    ASSERT_TRUE(guest->hasPlayECSServedGuest());
    EXPECT_FALSE(seat->Available) << "the seat is still held in the serving frame";
    EXPECT_FALSE(guest->hasPlayECSHorizontalMoving());
    cafe::test::SignalRecorder<Core::Signals::SpawnFlyingConsumableSignal> coins(*SceneBus);
    Frame();
    ASSERT_EQ(coins.Fired().size(), 1u) << "the coins fly from the guest as it leaves";
    EXPECT_EQ(coins.Fired()[0].StartingTransform, &guest->playECSGuestView().View->Transform());
    EXPECT_TRUE(seat->Available) << "freed on the next frame, while the guest walks out";
    EXPECT_EQ(guest->playECSGuestView().Seat, nullptr);
    ASSERT_TRUE(guest->hasPlayECSHorizontalMoving());
    EXPECT_EQ(guest->playECSHorizontalMoving().Direction, -1) << "back towards the spawn point";
    const int guests = GuestEntities();
    Frames(240);
    EXPECT_EQ(GuestEntities(), guests - 1) << "the guest's entity is gone at the spawn point";
    EXPECT_EQ(GuestObjects().size(), 1u)
        << "and its view with it: " << ::testing::PrintToString(GuestObjects());
}

TEST_F(GuestSystemsTests, ASeatedGuestsBubbleShowsItsOrdersIconsInListOrder)
{
    Start(0);
    GameEntity* guest = nullptr;
    for (int i = 0; i < 900 && guest == nullptr; ++i)
    {
        Frame();
        for (const auto& [entity, order] : Orders().ActiveMultipleIngredientOrders.Entries())
        {
            if (order->Ingredients->size() == 3)
            {
                guest = entity;
            }
        }
    }
    ASSERT_NE(guest, nullptr) << "the guest of (Cup, Espresso, Cake) should come and sit";
    auto* view = guest->playECSGuestView().View.Get();
    ASSERT_NE(view, nullptr);
    Frames(6); // one icon after the other, each once the previous one exists
    std::vector<std::string> shown;
    for (const auto& child : view->GameObject().Children())
    {
        if (child->Name() == "Bubble")
        {
            for (const auto& icon : child->Children().front()->Children())
            {
                shown.push_back(icon->Name());
            }
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"IconCup", "IconEspresso", "IconCake"}));
}

TEST_F(GuestSystemsTests, AfterTheLevelsEndATrueSignalRestartsNoSpawning)
{
    Start(2); // eight orders for six seats
    ASSERT_TRUE(WaitForAnOrder());
    Frames(240);
    // The level ends as the timer ends it, with orders still queued.
    SceneBus->TryFire(UpdateLevelSystemExecutionStateSignal(false));
    SceneBus->TryFire(Core::Signals::LevelFinishSignal(false, 2));
    Offer(IngredientType::Cup); // a seated guest may still be served and leaves
    Frames(240);
    ASSERT_EQ(FreeSeats(), 1);
    ASSERT_EQ(Orders().OrdersToAssign.size(), 2u);
    SceneBus->TryFire(UpdateLevelSystemExecutionStateSignal(true)); // a tutorial's end on the finish popup
    Frames(120);
    EXPECT_EQ(GuestEntities(), 5) << "no new guest although a seat is free and orders wait";
    EXPECT_FALSE(Spawner().ExecuteSystem());
}

} // namespace
