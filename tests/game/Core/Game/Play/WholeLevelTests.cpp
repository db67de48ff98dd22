// Whole levels played in the level fixture scene (tests/fixtures/level) through the 18 systems,
// the views and the level's services, with taps on the fixture's producers and containers. The
// project's location table here is tests/fixtures/location (cups, espresso, croissants, cake).
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "game/Core/Game/Play/ECS/Behaviours/Views/TimerViewBehaviour.h"
#include "game/Core/Game/Play/ECS/Systems/SystemsExecutor.h"
#include "game/Core/Game/Play/LevelSceneFixture.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetError.h"
#include "game/Core/Game/Play/Configs/IngredientTypeNames.h"
#include "game/Core/Game/Play/ECS/Behaviours/Views/IngredientsContainerViewBehaviour.h"
#include "game/Core/Game/Play/Installers/PlaySettingsInstaller.h"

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

TEST_F(WholeLevelTests, TheTimerBarFollowsTheLevelsTime)
{
    Start(0); // sixty seconds
    auto* timer =
        Runtime.Scenes().FindComponent<Core::Game::Play::ECS::Behaviours::Views::TimerViewBehaviour>();
    ASSERT_NE(timer, nullptr);
    Frame();
    Frame();
    EXPECT_NEAR(timer->TimerImage->FillAmount(), 1.0f, 0.01f) << "full as the level starts";
    for (int i = 0; i < 15 * 60; ++i)
    {
        Frame();
    }
    ASSERT_NEAR(State().TimeLeft, 45.0f, 0.1f);
    EXPECT_NEAR(timer->TimerImage->FillAmount(), State().TimeLeft / 60.0f, 1e-4f) << "a quarter gone";
}

TEST_F(WholeLevelTests, TwoIconRequestsOfOneFrameAreBothHandled)
{
    Start(0);
    Frame();
    engine::Transform& hall = Find("Canvas/Hall").Transform();
    engine::GameObject& first = engine::GameObject::Create("FirstIcons", &hall);
    engine::GameObject& second = engine::GameObject::Create("SecondIcons", &hall);
    using List = std::vector<IngredientType>;
    World().CreateEntity().AddPlayECSSpawnIngredientViews(
        std::make_shared<List>(List{IngredientType::Cup}),
        engine::Handle<engine::Transform>(&first.Transform()));
    World().CreateEntity().AddPlayECSSpawnIngredientViews(
        std::make_shared<List>(List{IngredientType::Cake, IngredientType::Espresso}),
        engine::Handle<engine::Transform>(&second.Transform()));
    for (int i = 0; i < 6; ++i)
    {
        Frame(); // one icon after the other, each once the previous one exists
    }
    EXPECT_EQ(first.Transform().ChildCount(), 1u);
    EXPECT_EQ(second.Transform().ChildCount(), 2u) << "the second request of the frame is not lost";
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

// The project's location table saved without its croissant oven under the given ID, as a save
// from before the oven was added, or one whose entry of it was skipped as broken.
std::string SavedLocationWithoutTheOven(const std::string& id)
{
    engine::Json location =
        engine::ParseJson(cafe::test::ReadFile(cafe::test::Fixture("location/LocationConfig.json")));
    location.erase("SecondsToCoinsMultiplier");
    location["ID"] = id;
    engine::Json kept = engine::Json::array();
    for (const auto& producer : location["ProducerDatas"])
    {
        if (producer["ID"] != "CroissantOven")
        {
            kept.push_back(producer);
        }
    }
    location["ProducerDatas"] = kept;
    return engine::DumpJson(location);
}

TEST_F(WholeLevelTests, ASavedLocationWithoutAProducerOfTheTableGetsItAndEveryOrderIsTaken)
{
    cafe::test::WriteFile(Game.Data().File("locationData.json"), SavedLocationWithoutTheOven("TestCafe"));
    engine::LogCapture log;
    Start(0); // one of its four orders is a croissant
    for (int i = 0;
         i < 1200 &&
         Orders().ActiveSingleIngredientOrders.Count() + Orders().ActiveMultipleIngredientOrders.Count() < 4;
         ++i)
    {
        Frame();
    }
    EXPECT_EQ(Orders().ActiveSingleIngredientOrders.Count() + Orders().ActiveMultipleIngredientOrders.Count(),
              4u)
        << "every guest sits with its order";
    EXPECT_FALSE(Scene->Resolve<Core::Game::Play::ECS::Systems::SystemsExecutor>().HasFailed());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"CroissantOven\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, Game.Data().File("locationData.json")));
}

TEST_F(WholeLevelTests, AFailingSystemStopsTheLevelBeforeAHalfMadeGuestIsSeated)
{
    // Another location's save is not mended from this table, so the croissant has no price.
    cafe::test::WriteFile(Game.Data().File("locationData.json"), SavedLocationWithoutTheOven("AnotherCafe"));
    engine::LogCapture log;
    Start(0);
    const std::string cause = "Croissant, which no producer";
    for (int i = 0; i < 1200 && !log.Contains(engine::LogLevel::Error, cause); ++i)
    {
        Frame();
    }
    ASSERT_TRUE(log.Contains(engine::LogLevel::Error, cause))
        << "the guest of the croissant should have come";
    for (int i = 0; i < 120; ++i)
    {
        Frame(); // a later frame must not seat or register the guest without its order
    }
    EXPECT_TRUE(Scene->Resolve<Core::Game::Play::ECS::Systems::SystemsExecutor>().HasFailed());
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u)
        << "one failure, named once: " << ::testing::PrintToString(log.Messages(engine::LogLevel::Error));
    std::vector<GameEntity*> guests;
    World().GetGroup(GameMatcher::PlayECSGuestOrder()).GetEntities(guests);
    for (GameEntity* guest : guests)
    {
        EXPECT_FALSE(guest->playECSGuestOrder().Order == nullptr &&
                     guest->playECSGuestView().Seat != nullptr);
    }
}

// A double tap empties a container 200 ms after its second tap, in the frame's task step, after
// the systems have run. Whatever the player taps in the frames around that moment, every change
// of the content is seen before the next: a container holds only the beginning of a level dish,
// and its icons are those of its content. Level 1 of the fixture orders (Cup, Espresso) only.
class ContainerResetFramesTests : public leveltest::LevelSceneFixture,
                                  public ::testing::WithParamInterface<int>
{
protected:
    [[nodiscard]] std::vector<IngredientType> Content(int tray)
    {
        GameEntity* container = nullptr;
        std::vector<GameEntity*> containers;
        World().GetGroup(GameMatcher::PlayECSIngredientContainerView()).GetEntities(containers);
        const std::string name = "Tray" + std::to_string(tray);
        for (GameEntity* entity : containers)
        {
            if (entity->playECSIngredientContainerView().View->GameObject().Name() == name)
            {
                container = entity;
            }
        }
        return *container->playECSIngredientContainerView().Ingredients;
    }
    // The icons under a tray's icon root that are drawn in this frame.
    [[nodiscard]] static std::vector<std::string> ShownIcons(int tray)
    {
        std::vector<std::string> names;
        for (const auto& icon : Find("Counter/Tray" + std::to_string(tray) + "/Icons").Children())
        {
            if (icon->ActiveSelf())
            {
                names.push_back(icon->Name());
            }
        }
        return names;
    }
    // Runs frames and checks after each that every tray holds the beginning of a level dish
    // and shows no icon of an ingredient it does not hold.
    void RunAndCheck(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            Frame();
            for (int tray = 1; tray <= 3; ++tray)
            {
                const auto content = Content(tray);
                const std::vector<IngredientType> dish{IngredientType::Cup, IngredientType::Espresso};
                ASSERT_TRUE(content.size() <= dish.size() &&
                            std::equal(content.begin(), content.end(), dish.begin()))
                    << "Tray" << tray << " holds " << Names(content) << ", which begins no dish of the level";
                for (const std::string& icon : ShownIcons(tray))
                {
                    ASSERT_TRUE(std::any_of(content.begin(), content.end(),
                                            [&](IngredientType t) {
                                                return "Icon" + Core::Game::Play::Configs::ToString(t) ==
                                                       icon;
                                            }))
                        << "Tray" << tray << " shows " << icon << " while it holds " << Names(content);
                }
            }
        }
    }
    static std::string Names(const std::vector<IngredientType>& content)
    {
        std::string text = "[";
        for (IngredientType t : content)
        {
            text += (text.size() > 1 ? ", " : "") + Core::Game::Play::Configs::ToString(t);
        }
        return text + "]";
    }
    void DoubleTapTray1()
    {
        Tap(Find("Counter/Tray1"));
        Tap(Find("Counter/Tray1"));
    }
    void BrewEspresso()
    {
        Tap(Find("Producers/EspressoMachine/Produce"));
        for (int i = 0; i < 300 && !Find("Producers/EspressoMachine/Collect", true).ActiveInHierarchy(); ++i)
        {
            Frame();
        }
        ASSERT_TRUE(Find("Producers/EspressoMachine/Collect").ActiveInHierarchy());
    }
};

TEST_P(ContainerResetFramesTests, ACupStoredAroundTheResetOfAnEmptyContainer)
{
    // The cup reaches Tray1 in one of the frames around its reset: before it, with it, or after.
    Start(1);
    Frame();
    BrewEspresso();
    DoubleTapTray1();
    for (int i = 0; i < GetParam(); ++i)
    {
        Frame();
    }
    Tap(Find("Producers/CupStack/Collect"));
    RunAndCheck(30);
    Tap(Find("Producers/EspressoMachine/Collect"));
    RunAndCheck(60);
    EXPECT_EQ(ShownIcons(1).size(), Content(1).size()) << "Tray1 holds " << Names(Content(1));
}

TEST_P(ContainerResetFramesTests, AnEspressoOfferedAroundTheResetOfACupsContainer)
{
    // The espresso comes in one of the frames around the reset of Tray1, which holds a cup.
    Start(1);
    Frame();
    Tap(Find("Producers/CupStack/Collect"));
    BrewEspresso();
    ASSERT_EQ(Content(1), std::vector<IngredientType>{IngredientType::Cup});
    DoubleTapTray1();
    for (int i = 0; i < GetParam(); ++i)
    {
        Frame();
    }
    Tap(Find("Producers/EspressoMachine/Collect"));
    RunAndCheck(60);
    EXPECT_TRUE(Content(1).empty()) << "the double tap empties Tray1, whatever came just before";
    EXPECT_TRUE(ShownIcons(1).empty());
}

INSTANTIATE_TEST_SUITE_P(FramesAfterTheDoubleTap, ContainerResetFramesTests, ::testing::Range(6, 16));

TEST_F(WholeLevelTests, AServedContainersLateIconIsNotShown)
{
    // The espresso goes in, and the next frame's tap serves the dish before its icon exists.
    Start(1);
    ASSERT_TRUE(WaitForAnOrder());
    Tap(Find("Producers/CupStack/Collect"));
    for (int i = 0; i < 30; ++i)
    {
        Frame();
    }
    Tap(Find("Producers/EspressoMachine/Produce"));
    for (int i = 0; i < 300 && !Find("Producers/EspressoMachine/Collect", true).ActiveInHierarchy(); ++i)
    {
        Frame();
    }
    Tap(Find("Producers/EspressoMachine/Collect"));
    Tap(Find("Counter/Tray1"));
    EXPECT_EQ(Journal.Dishes, 1) << "the tap right after the espresso serves the coffee";
    for (int i = 0; i < 60; ++i)
    {
        Frame();
        ASSERT_EQ(Find("Counter/Tray1/Icons").Children().size(), 0u)
            << "an icon that arrives after its container was emptied is not shown (frame " << i << ")";
    }
}

TEST_F(WholeLevelTests, ALevelTableOrderingAnIngredientThatNoProducerMakesIsRefusedWhenRead)
{
    // The project's location here makes cups, espresso, croissants and cake; no milk.
    try
    {
        (void)Core::Game::Play::Installers::PlaySettingsInstaller::LoadLevelConfig(
            "Config/LevelsOrderingMilk");
        ADD_FAILURE() << "a level that orders milk should be refused";
    }
    catch (const engine::assets::AssetError& error)
    {
        EXPECT_NE(
            std::string(error.what())
                .find("LevelsOrderingMilk.json: /_levelDatas/0/_ordersData/Orders/1/Ingredients/2: level 0 "
                      "orders MilkCow, which no producer of the location makes"),
            std::string::npos)
            << error.what();
    }
    EXPECT_NO_THROW(
        (void)Core::Game::Play::Installers::PlaySettingsInstaller::LoadLevelConfig("Config/Levels"));
}

} // namespace
