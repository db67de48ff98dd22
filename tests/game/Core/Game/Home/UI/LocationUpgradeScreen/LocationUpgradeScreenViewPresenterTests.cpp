/*
 * Opens the location upgrade screen from the HUD and checks its rows, its selection and the buying
 * of upgrades. An upgrade touches two files, the location with the producer's level and the
 * profile with the balance, and much of what follows is about keeping the two in step. The usual
 * path is Open, then Row and its select button, then Give for the currency, then one of the buy
 * calls. Prices and timings come from the formulas in LocationOf, so the numbers expected here
 * change with that helper. Derived fixtures replace only the location table.
 */
#include "game/Core/Game/Home/UI/LocationUpgradeScreen/LocationUpgradeScreenViewPresenter.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/ui/Text.h"
#include "game/Core/Consumables/ConsumablesManager.h"
#include "game/Core/Game/Home/HomeSceneFixture.h"
#include "game/Core/Game/Home/UI/BankScreen/BankScreenView.h"
#include "game/Core/Game/Home/UI/HUD/HomeHUDView.h"
#include "game/Core/Game/Home/UI/LocationUpgradeScreen/LocationUpgradeItem.h"
#include "game/Core/Game/Home/UI/LocationUpgradeScreen/LocationUpgradeScreenView.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"
#include "game/Core/Game/Play/Location/Data/LocationFileData.h"
#include "game/Core/Game/Play/Location/LocationDataManager.h"
#include "support/FileWriteCounter.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace
{

using cafe::test::HomeScene;
using cafe::test::LocationOf;
using Core::Consumables::ConsumableType;
using Core::Game::Home::UI::HUD::HomeHUDView;
using Core::Game::Home::UI::LocationUpgradeScreen::LocationUpgradeItem;
using Core::Game::Home::UI::LocationUpgradeScreen::LocationUpgradeScreenView;

// Common ground for the screen's tests. The location table goes in through the constructor because
// the project context is built from it there; a derived fixture passes its own rows and inherits
// the helpers.
class LocationUpgradeScreenTests : public ::testing::Test
{
protected:
    explicit LocationUpgradeScreenTests(
        std::vector<cafe::test::ProducerRow> rows = cafe::test::ThreeStepLocation())
        : Scene(LocationOf(rows))
    {
    }

    // Saves the level index before Home loads, so that it decides which producers are unlocked,
    // then presses the HUD's button and gives the screen two frames to open. It also sets Hud,
    // which tests read afterwards. The view belongs to the scene and is gone once the screen
    // closes.
    LocationUpgradeScreenView& Open(int levelIndex = 0)
    {
        Scene.Profile()->SetLevelIndex(levelIndex);
        Hud = &Scene.LoadHome();
        Hud->LocationUpgradeButton()->Press();
        Scene.Frames(2);
        auto* view = Scene.Find<LocationUpgradeScreenView>();
        if (view == nullptr)
        {
            throw std::runtime_error("the location upgrade screen did not open");
        }
        return *view;
    }

    // Finds a row by its producer's ID. An unknown ID throws, so callers can use the result
    // without a null check and a mistyped name is reported as such.
    [[nodiscard]] LocationUpgradeItem& Row(LocationUpgradeScreenView& view, const std::string& id)
    {
        for (LocationUpgradeItem* item : view.Items())
        {
            if (item->ID == id)
            {
                return *item;
            }
        }
        throw std::runtime_error("no row " + id);
    }

    // Uses the manager and not the profile's setters, so the change takes the same path as in the
    // game and the HUD's counters follow. A failed assertion here leaves only this helper; the
    // calling test goes on.
    void Give(ConsumableType type, int amount)
    {
        ASSERT_TRUE(
            Scene.Resolve<Core::Consumables::ConsumablesManager>().TryApplyConsumableChange(type, amount));
    }

    // Built anew for each test, with a data directory of its own.
    HomeScene Scene;
    // Not owned; null until Open or the test itself has loaded Home.
    HomeHUDView* Hud = nullptr;
};

TEST_F(LocationUpgradeScreenTests, ListsUnlockedRowsWithTheirDotsThenLockedRowsWithTheirUnlockLevel)
{
    LocationUpgradeScreenView& view = Open(0);
    std::vector<std::string> ids;
    for (LocationUpgradeItem* item : view.Items())
    {
        ids.push_back(item->ID);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"Cup", "Espresso", "MilkPlant", "Croissant"}));
    EXPECT_EQ(Row(view, "Espresso").ShownDots(), 1) << "a producer at level 0 shows one dot";
    EXPECT_FALSE(Row(view, "Espresso").LockedState()->ActiveSelf());

    LocationUpgradeItem& plantMilk = Row(view, "MilkPlant");
    EXPECT_TRUE(plantMilk.LockedState()->ActiveSelf());
    // The unlock level is an index from zero and the text counts from one, so 2 is shown as 1-3.
    EXPECT_EQ(plantMilk.LockedText()->GetText(), "Unlock at level 1-3");
    EXPECT_FALSE(plantMilk.ProgressRoot()->ActiveSelf());
    EXPECT_EQ(view.SelectedItem(), &Row(view, "Cup")) << "the first row is shown at first";
    EXPECT_EQ(view.ItemID()->GetText(), "Cup");
    EXPECT_FALSE(view.TimingInfoRoot()->ActiveSelf()) << "an instant producer has no production time";
}

// A table with another unlock level, 3, which shows that the number in the locked text is worked
// out from the data.
class UnlockAtThreeScreenTests : public LocationUpgradeScreenTests
{
protected:
    UnlockAtThreeScreenTests() : LocationUpgradeScreenTests({{"Cup", 0, 0, 2, true}, {"Cake", 7, 3, 2, true}})
    {
    }
};

TEST_F(UnlockAtThreeScreenTests, ALockedRowReadsItsUnlockLevelPlusOne)
{
    LocationUpgradeScreenView& view = Open(0);
    EXPECT_EQ(Row(view, "Cake").LockedText()->GetText(), "Unlock at level 1-4");
}

TEST_F(LocationUpgradeScreenTests, AnUpgradeWithExactlyEnoughCoinsSpendsThemRaisesTheLevelAndRewritesTheFile)
{
    LocationUpgradeScreenView& view = Open(0);
    LocationUpgradeItem& espresso = Row(view, "Espresso");
    espresso.SelectButton()->Press();
    ASSERT_EQ(view.SelectedItem(), &espresso);
    // Level n takes 3 - 0.5 n seconds and its upgrade costs 10 * (n + 1) coins. At level 0 that is
    // 3 seconds now, 2.5 after the upgrade and a price of 10; at level 1 the price becomes 20.
    EXPECT_EQ(view.CurrentProducingTiming()->GetText(), "3");
    EXPECT_EQ(view.NextProducingTiming()->GetText(), "2.5");
    EXPECT_EQ(view.PriceStars()->GetText(), "10");
    Give(ConsumableType::Coin, 10);
    // Counting starts after the screen is open, so writes of the location file made before the
    // purchase would not be counted.
    cafe::test::FileWriteCounter writes(Scene.Data().Path(), "locationData.json");

    view.BuyItemCoins();

    EXPECT_EQ(Scene.Profile()->Stars(), 0);
    EXPECT_EQ(Hud->CoinsAmount()->GetText(), "0") << "the HUD's counter follows the purchase";
    EXPECT_EQ(espresso.ProducerData->Level(), 1);
    EXPECT_EQ(espresso.ShownDots(), 2);
    EXPECT_EQ(writes.Take(), 1) << "the location file is rewritten once per upgrade";
    // The opening quote keeps "UnlockLevel" from matching. No producer started above level 0, so a
    // match can only be the espresso's new level.
    EXPECT_NE(cafe::test::ReadFile(Scene.Data().File("locationData.json")).find("\"Level\": 1"),
              std::string::npos);
    EXPECT_EQ(view.PriceStars()->GetText(), "20") << "the panel shows the next upgrade";
}

TEST_F(LocationUpgradeScreenTests, TooFewCoinsDoNothing)
{
    LocationUpgradeScreenView& view = Open(0);
    Row(view, "Espresso").SelectButton()->Press();
    // One coin short of the price of 10.
    Give(ConsumableType::Coin, 9);
    view.BuyItemCoins();
    EXPECT_EQ(Scene.Profile()->Stars(), 9);
    EXPECT_EQ(Row(view, "Espresso").ProducerData->Level(), 0);
    // Closing a screen may take a frame or two, so the test waits before it states that the screen
    // is still there.
    Scene.Frames(2);
    EXPECT_NE(Scene.Find<LocationUpgradeScreenView>(), nullptr);
}

TEST_F(LocationUpgradeScreenTests, TooFewDiamondsOpenTheBankAndCloseTheScreen)
{
    LocationUpgradeScreenView& view = Open(0);
    // The new profile has no diamonds and the cup, selected on opening, costs 1. Unlike a lack of
    // coins, this leads the player to the bank.
    view.BuyItemDiamonds();
    Scene.Frames(2);
    EXPECT_EQ(Scene.Find<LocationUpgradeScreenView>(), nullptr);
    EXPECT_NE(Scene.Find<Core::Game::Home::UI::BankScreen::BankScreenView>(), nullptr);
    // The first producer is the cup; sending the player to the bank must not raise its level.
    EXPECT_EQ(Scene.Resolve<Core::Game::Play::Location::LocationDataManager>()
                  .LocationFileData()
                  ->ProducerDatas()
                  ->front()
                  ->Level(),
              0);
}

TEST_F(LocationUpgradeScreenTests, ARowAtItsLastLevelShowsTheFirstRowThatCanStillBeUpgraded)
{
    LocationUpgradeScreenView& view = Open(0);
    // Far more than the cup's price of 10, so the selection moves on because of the level and not
    // for lack of coins.
    Give(ConsumableType::Coin, 100);
    // The cup has two levels: one upgrade takes it to its last.
    view.BuyItemCoins();
    EXPECT_FALSE(Row(view, "Cup").CanBeUpgraded());
    EXPECT_EQ(view.SelectedItem(), &Row(view, "Espresso"));

    Row(view, "Cup").SelectButton()->Press();
    // Pressing a row that is at its last level does not take the selection away from the espresso.
    EXPECT_EQ(view.SelectedItem(), &Row(view, "Espresso"));
}

// A kill or a failed write between the two saves of an upgrade (the location's level and the
// profile's balance) never leaves a price paid without its level: every file-system call of
// the upgrade's saves is failed in turn, for coins and for diamonds, and the files (and the
// values in memory) either show the upgrade paid, the upgrade not yet paid, or nothing at all.
// When the location cannot be written the upgrade is refused with nothing charged, and the
// error names the file.
TEST(LocationUpgradeFaultTests, APricePaidAlwaysHasItsLevelWhateverSaveFails)
{
    // Member is the balance's key in the saved profile, and Price is what the espresso's first
    // upgrade costs in that currency.
    struct Currency
    {
        ConsumableType Type;
        const char* Member;
        int Price;
    };
    for (const Currency currency :
         {Currency{ConsumableType::Coin, "Stars", 10}, Currency{ConsumableType::Diamond, "Diamonds", 1}})
    {
        SCOPED_TRACE(currency.Member);
        int steps = 0;
        // Round n fails the nth file-system call. If an upgrade makes k calls, rounds 1 to k each
        // hit one of them and round k + 1 ends the loop; 200 is only an upper bound. Every round
        // builds a new scene, so nothing is carried over from the failure before.
        for (int n = 1; n < 200; ++n)
        {
            SCOPED_TRACE("failed call " + std::to_string(n));
            HomeScene scene;
            scene.LoadHome().LocationUpgradeButton()->Press();
            scene.Frames(2);
            auto* view = scene.Find<LocationUpgradeScreenView>();
            ASSERT_NE(view, nullptr);
            LocationUpgradeItem* espresso = nullptr;
            for (LocationUpgradeItem* item : view->Items())
            {
                espresso = item->ID == "Espresso" ? item : espresso;
            }
            ASSERT_NE(espresso, nullptr);
            espresso->SelectButton()->Press();
            auto& consumables = scene.Resolve<Core::Consumables::ConsumablesManager>();
            // Enough for either price: a paid upgrade leaves 15 coins or 24 diamonds, which the
            // checks below tell apart from the untouched 25.
            ASSERT_TRUE(consumables.TryApplyConsumableChange(currency.Type, 25));

            engine::LogCapture log;
            // Armed only now, so that the saves made while loading Home and adding the currency
            // are not the ones to fail. ENOSPC is the error of a full disk.
            engine::AtomicFile::FailCallForTesting(n, ENOSPC);
            currency.Type == ConsumableType::Coin ? view->BuyItemCoins() : view->BuyItemDiamonds();
            const int calls = engine::AtomicFile::CallsForTesting();
            // Disarmed right after the purchase, before the break, so no later file access meets
            // the failure.
            engine::AtomicFile::FailCallForTesting(0, 0);
            if (calls < n)
            {
                break; // the upgrade's saves made fewer calls: every one has been failed
            }
            ++steps;

            const auto profile =
                engine::ParseJson(cafe::test::ReadFile(scene.Data().File("playerProfile.json")));
            const auto location =
                engine::ParseJson(cafe::test::ReadFile(scene.Data().File("locationData.json")));
            int savedLevel = -1;
            for (const auto& producer : location["ProducerDatas"])
            {
                savedLevel = producer["ID"] == "Espresso" ? producer["Level"].get<int>() : savedLevel;
            }
            const bool savedPaid = profile[currency.Member].get<int>() == 25 - currency.Price;
            // Only this combination is forbidden. A raised level with the price still unpaid is
            // accepted, so the location has to be saved before the balance; the other order could
            // take the price and lose the level.
            EXPECT_FALSE(savedPaid && savedLevel == 0) << "the files hold the price paid and the old level";
            const bool paid = consumables.GetConsumableAmount(currency.Type) == 25 - currency.Price;
            EXPECT_FALSE(paid && espresso->ProducerData->Level() == 0)
                << "the price is paid and the level not raised";
            // Level 0 on disk means that the location was not replaced. The values in memory must
            // then match it, and one error has to name the file.
            if (savedLevel == 0)
            {
                EXPECT_FALSE(paid)
                    << "a location that cannot be written refuses the upgrade, nothing charged";
                EXPECT_EQ(espresso->ProducerData->Level(), 0);
                EXPECT_EQ(espresso->ShownDots(), 1);
                ASSERT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
                EXPECT_NE(
                    log.Messages(engine::LogLevel::Error)[0].find(scene.Data().File("locationData.json")),
                    std::string::npos)
                    << log.Messages(engine::LogLevel::Error)[0];
            }
        }
        // Guards the loop itself: if the first round broke off because no call was counted, none
        // of the checks above would have run.
        EXPECT_GE(steps, 8) << "both saves of the upgrade were stepped through";
    }
}

TEST_F(LocationUpgradeScreenTests, TwoScreensOpenedByTwoClicksNeverTakeAProducerPastItsLastLevel)
{
    Scene.Profile()->SetLevelIndex(0);
    Hud = &Scene.LoadHome();
    // The second click comes before the first screen has opened, so both open.
    Hud->LocationUpgradeButton()->Press();
    // One frame lies between the clicks, so this covers more than two presses within the same
    // frame.
    Scene.Frame();
    Hud->LocationUpgradeButton()->Press();
    Scene.Frames(3);
    const auto screens = Scene.Runtime().Scenes().FindComponents<LocationUpgradeScreenView>();
    ASSERT_EQ(screens.size(), 2u);
    // After one upgrade 90 coins are left, so the second buy can be refused only because of the
    // level, not the balance.
    Give(ConsumableType::Coin, 100);
    // The cup has two levels: a buy in one screen takes it to its last, which the other screen
    // has not seen, and a buy there must be refused.
    ASSERT_EQ(screens[0]->SelectedItem(), &Row(*screens[0], "Cup"));
    ASSERT_EQ(screens[1]->SelectedItem(), &Row(*screens[1], "Cup"));
    // The screens share the producer's data but each keeps its own selection. Buying here leaves
    // the other screen with an outdated one, so the buy call has to check the level again.
    screens[1]->BuyItemCoins();
    ASSERT_EQ(Scene.Profile()->Stars(), 90);
    ASSERT_EQ(screens[0]->SelectedItem(), &Row(*screens[0], "Cup")) << "the lower screen still shows the cup";
    screens[0]->BuyItemCoins();

    EXPECT_EQ(Scene.Profile()->Stars(), 90) << "nothing is charged for a refused upgrade";
    auto& location = Scene.Resolve<Core::Game::Play::Location::LocationDataManager>();
    EXPECT_EQ(location.LocationFileData()->ProducerDatas()->front()->Level(), 1);
    EXPECT_NE(cafe::test::ReadFile(Scene.Data().File("locationData.json")).find("\"Level\": 1"),
              std::string::npos);
    // The cup's levels are 0 and 1, so a 2 would point past its upgrade table.
    EXPECT_EQ(cafe::test::ReadFile(Scene.Data().File("locationData.json")).find("\"Level\": 2"),
              std::string::npos)
        << "no level past the table is saved";
}

TEST_F(LocationUpgradeScreenTests, ANegativePriceThatCannotBeMendedRefusesTheUpgrade)
{
    // A save of another location takes no price from this table, so its negative price stays.
    engine::Json saved = engine::ToJson(
        Core::Game::Play::Location::Data::LocationFileData(*LocationOf({{"Cup", 0, 0, 2, true}})));
    saved["ID"] = "AnotherCafe";
    saved["ProducerDatas"][0]["UpgradeItems"][0]["UpgradePriceStars"] = -1000;
    // Written before Open, because the file has to be in place when Home loads the location.
    cafe::test::WriteFile(Scene.Data().File("locationData.json"), engine::DumpJson(saved));
    engine::LogCapture log;
    LocationUpgradeScreenView& view = Open(0);
    // Any balance covers a price of -1000. Taking it from 5 coins would leave 1005, so the sign
    // needs a check of its own.
    Give(ConsumableType::Coin, 5);
    view.BuyItemCoins();
    EXPECT_EQ(Scene.Profile()->Stars(), 5) << "paying a negative price would add coins";
    EXPECT_EQ(Row(view, "Cup").ProducerData->Level(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"Cup\" has a negative upgrade price"))
        << "reported as the file is read";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Cup\""));
}

// The cup has a single level and is therefore at its last from the start. The croissant has an
// upgrade left but stays locked until level index 5.
class FullyUpgradedScreenTests : public LocationUpgradeScreenTests
{
protected:
    FullyUpgradedScreenTests()
        : LocationUpgradeScreenTests({{"Cup", 0, 0, 1, true}, {"Croissant", 6, 5, 2, true}})
    {
    }
};

TEST_F(FullyUpgradedScreenTests, EveryUnlockedProducerAtItsLastLevelShowsTheFullyUpgradedState)
{
    LocationUpgradeScreenView& view = Open(0);
    EXPECT_FALSE(view.ItemInfoRoot()->ActiveSelf());
    EXPECT_FALSE(view.BuyButtonsRoot()->ActiveSelf());
    EXPECT_TRUE(view.FullyUpgradedText()->ActiveSelf());
    // The croissant could still be upgraded, but a locked row is not selected on opening and does
    // not hold back the fully upgraded state.
    EXPECT_EQ(view.SelectedItem(), nullptr);

    // A locked row that can be upgraded is selected and filled in while the panel stays hidden.
    Row(view, "Croissant").SelectButton()->Press();
    EXPECT_EQ(view.SelectedItem(), &Row(view, "Croissant"));
    EXPECT_EQ(view.ItemID()->GetText(), "Croissant");
    EXPECT_FALSE(view.ItemInfoRoot()->ActiveSelf());
    EXPECT_TRUE(view.FullyUpgradedText()->ActiveSelf());
}

} // namespace
