// Whole levels played in the level fixture scene (tests/fixtures/level) through the 18 systems,
// the views and the level's services, with taps on the fixture's producers and containers. The
// project's location table here is tests/fixtures/location (cups, espresso, croissants, cake).
#include "game/Core/Game/Play/LevelSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using Core::Game::Play::Configs::IngredientType;
using Core::Signals::DishCompletedSignal;
using Core::Signals::LevelFinishSignal;

using WholeLevelTests = leveltest::LevelSceneFixture;

TEST_F(WholeLevelTests, ALevelIsPlayedToItsWinInTheTablesOrder)
{
    Start(0);
    Frame();
    EXPECT_EQ(Journal.Entries, (std::vector<std::string>{"run"}))
        << "no level tutorial is due: the level runs";
    Frame();
    EXPECT_EQ(GuestEntities(), 1) << "the first guest comes at once";

    int served = 0;
    while (served < 4)
    {
        ASSERT_TRUE(WaitForAnOrder()) << "a guest should come and order (" << served << " served)";
        auto& single = Orders().ActiveSingleIngredientOrders;
        auto& multiple = Orders().ActiveMultipleIngredientOrders;
        // The first filed order of its table is the one an offer reaches first.
        const bool isSingle = !single.Empty();
        const auto entry = isSingle ? single.Entries().front() : multiple.Entries().front();
        GameEntity* guest = entry.first;
        const auto dish = *entry.second->Ingredients;
        const int coinsBefore = State().CoinsReceivedAmount;
        if (isSingle)
        {
            Offer(dish.front());
        }
        else
        {
            for (IngredientType ingredient : dish)
            {
                Offer(ingredient);
            }
            auto& tray = Find("Counter/Tray1");
            Tap(tray);
        }
        EXPECT_TRUE(guest->hasPlayECSServedGuest()) << "the first guest of the table is served";
        EXPECT_EQ(State().CoinsReceivedAmount, coinsBefore + entry.second->RewardAmount);
        ++served;
        EXPECT_EQ(Journal.Dishes, served);
        EXPECT_EQ(Orders().OrdersLeft, 4 - served);
    }
    EXPECT_EQ(Journal.Entries,
              (std::vector<std::string>{"run", "dish", "dish", "dish", "dish", "stop", "win"}));
    EXPECT_TRUE(State().ResultWin());
    EXPECT_GT(State().CoinsReceivedAmount, 0);

    // Served guests leave and disappear; nothing ends a second time.
    for (int i = 0; i < 400; ++i)
    {
        Frame();
    }
    EXPECT_EQ(GuestEntities(), 0) << "every guest walked out";
    SceneBus->TryFire(Core::Signals::UpdateLevelSystemExecutionStateSignal(true));
    for (int i = 0; i < 200; ++i)
    {
        Frame();
    }
    EXPECT_EQ(GuestEntities(), 0) << "a later true signal restarts no spawning";
    EXPECT_EQ(std::count(Journal.Entries.begin(), Journal.Entries.end(), "win"), 1);
    EXPECT_EQ(std::count(Journal.Entries.begin(), Journal.Entries.end(), "loss"), 0);
}

TEST_F(WholeLevelTests, ALevelIsLostOnTheFirstFrameBelowZero)
{
    Start(1); // one second of level time
    int frames = 0;
    while (Journal.Entries.size() < 3 && frames < 200)
    {
        Frame();
        ++frames;
    }
    EXPECT_EQ(Journal.Entries, (std::vector<std::string>{"run", "stop", "loss"}));
    EXPECT_LT(State().TimeLeft, 0.0f);
    EXPECT_GT(State().TimeLeft, -1.0f / 60.0f - 1e-5f) << "by at most one frame";
    EXPECT_EQ(frames, 61) << "60 frames bring the time to about 0; the next one below it";
    EXPECT_FALSE(State().ResultWin());

    // Guests still seated may be served; their orders count, but no second end follows.
    ASSERT_TRUE(WaitForAnOrder());
    const auto entry = Orders().ActiveMultipleIngredientOrders.Entries().front();
    for (IngredientType ingredient : *entry.second->Ingredients)
    {
        Offer(ingredient);
    }
    Tap(Find("Counter/Tray1"));
    EXPECT_TRUE(entry.first->hasPlayECSServedGuest());
    EXPECT_EQ(Journal.Entries.back(), "dish");
    EXPECT_EQ(std::count(Journal.Entries.begin(), Journal.Entries.end(), "loss"), 1);
}

} // namespace
