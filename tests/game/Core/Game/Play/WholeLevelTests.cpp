// Whole levels played in the level fixture scene (tests/fixtures/level) through the 18 systems,
// the views and the level's services, with taps on the fixture's producers and containers. The
// project's location table here is tests/fixtures/location (cups, espresso, croissants, cake).
#include "engine/core/Random.h"
#include "engine/ecs/Group.h"
#include "game/Core/Game/Play/ECS/Behaviours/PlayViewComponentTypes.h"
#include "game/Core/Game/Play/LevelComponentTypes.h"
#include "game/Core/Game/Play/LevelOrdersManager.h"
#include "game/Core/Game/Play/LevelStateHandler.h"
#include "game/Core/Signals/DishCompletedSignal.h"
#include "game/Core/Signals/LevelFinishSignal.h"
#include "game/Core/UI/UIFrameworkFixture.h"
#include "game/Sources/Generated/Contexts.h"
#include "game/Sources/Generated/Game/GameMatcher.h"
#include "support/SignalRecorder.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

using Core::Game::Play::Configs::IngredientType;
using Core::Signals::DishCompletedSignal;
using Core::Signals::LevelFinishSignal;

const std::map<IngredientType, std::string> PRODUCERS = {
    {IngredientType::Cup, "CupStack"},           {IngredientType::Espresso, "EspressoMachine"},
    {IngredientType::MilkCow, "MilkFridge"},     {IngredientType::MilkPlant, "PlantMilkFridge"},
    {IngredientType::SyrupCaramel, "CaramelSyrup"}, {IngredientType::SyrupVanilla, "VanillaSyrup"},
    {IngredientType::Croissant, "CroissantOven"}, {IngredientType::Cake, "CakeStand"}};

class WholeLevelTest : public uitest::UIFrameworkFixture
{
protected:
    WholeLevelTest()
    {
        engine::assets::AssetCatalog::Use(CAFE_TEST_FIXTURES "/level");
        engine::Screen::SetSize(1920, 1080);
        Core::Game::Play::ECS::Behaviours::PlayViewComponentTypes::Register();
        Core::Game::Play::LevelComponentTypes::Register();
        engine::Random::InitState(11);
    }
    ~WholeLevelTest() override
    {
        if (Scene != nullptr)
        {
            EndScene();
        }
    }

    void Start(int levelIndex)
    {
        Player().SetLevelIndex(levelIndex);
        LoadScene("Scenes/LevelFixture");
        SceneBus->Subscribe(&Journal, &EndJournal::OnDish);
        SceneBus->Subscribe(&Journal, &EndJournal::OnState);
        SceneBus->Subscribe(&Journal, &EndJournal::OnFinish);
    }
    Core::Game::Play::LevelOrdersManager& Orders() { return Scene->Resolve<Core::Game::Play::LevelOrdersManager>(); }
    Core::Game::Play::LevelStateHandler& State() { return Scene->Resolve<Core::Game::Play::LevelStateHandler>(); }
    GameContext& World() { return Scene->Resolve<GameContext>(); }

    // Taps a producer's ready ingredient, first preparing it when the producer is empty.
    void Offer(IngredientType type)
    {
        const std::string producer = "Producers/" + PRODUCERS.at(type);
        if (!Find(producer + "/Collect", true).ActiveInHierarchy())
        {
            Tap(Find(producer + "/Produce"));
            for (int i = 0; i < 300 && !Find(producer + "/Collect", true).ActiveInHierarchy(); ++i)
            {
                Frame();
            }
        }
        Tap(Find(producer + "/Collect"));
    }
    // Runs frames until a seated guest waits for an order; false when the time ran out.
    bool WaitForAnOrder(int frames = 600)
    {
        for (int i = 0; i < frames; ++i)
        {
            if (!Orders().ActiveSingleIngredientOrders.Empty() || !Orders().ActiveMultipleIngredientOrders.Empty())
            {
                return true;
            }
            Frame();
        }
        return false;
    }
    int GuestEntities() { return World().GetGroup(GameMatcher::PlayECSGuestView()).Count(); }

    struct EndJournal
    {
        std::vector<std::string> Entries;
        int Dishes = 0;
        void OnDish(const DishCompletedSignal&) { ++Dishes; Entries.push_back("dish"); }
        void OnState(const Core::Signals::UpdateLevelSystemExecutionStateSignal& s)
        {
            Entries.push_back(s.ExecuteSystems ? "run" : "stop");
        }
        void OnFinish(const LevelFinishSignal& s) { Entries.push_back(s.IsWin ? "win" : "loss"); }
    } Journal;
};

TEST_F(WholeLevelTest, ALevelIsPlayedToItsWinInTheTablesOrder)
{
    Start(0);
    Frame();
    EXPECT_EQ(Journal.Entries, (std::vector<std::string>{"run"})) << "no level tutorial is due: the level runs";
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
    EXPECT_EQ(Journal.Entries, (std::vector<std::string>{"run", "dish", "dish", "dish", "dish", "stop", "win"}));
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

TEST_F(WholeLevelTest, ALevelIsLostOnTheFirstFrameBelowZero)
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
