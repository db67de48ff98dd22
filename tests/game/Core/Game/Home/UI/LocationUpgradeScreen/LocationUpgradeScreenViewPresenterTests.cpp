#include "game/Core/Game/Home/UI/LocationUpgradeScreen/LocationUpgradeScreenViewPresenter.h"

#include "engine/ui/Text.h"
#include "game/Core/Consumables/ConsumablesManager.h"
#include "game/Core/Game/Home/UI/BankScreen/BankScreenView.h"
#include "game/Core/Game/Home/UI/HUD/HomeHUDView.h"
#include "game/Core/Game/Home/UI/LocationUpgradeScreen/LocationUpgradeItem.h"
#include "game/Core/Game/Home/UI/LocationUpgradeScreen/LocationUpgradeScreenView.h"
#include "game/Core/Game/Play/Location/LocationDataManager.h"
#include "game/Core/Game/Home/HomeSceneFixture.h"
#include "support/FileWriteCounter.h"

#include <gtest/gtest.h>

namespace
{

using cafe::test::HomeScene;
using cafe::test::LocationOf;
using Core::Consumables::ConsumableType;
using Core::Game::Home::UI::HUD::HomeHUDView;
using Core::Game::Home::UI::LocationUpgradeScreen::LocationUpgradeItem;
using Core::Game::Home::UI::LocationUpgradeScreen::LocationUpgradeScreenView;

class LocationUpgradeScreenTests : public ::testing::Test
{
protected:
    explicit LocationUpgradeScreenTests(
        std::vector<cafe::test::ProducerRow> rows = cafe::test::ThreeStepLocation())
        : Scene(LocationOf(rows))
    {
    }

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

    void Give(ConsumableType type, int amount)
    {
        ASSERT_TRUE(Scene.Resolve<Core::Consumables::ConsumablesManager>().TryApplyConsumableChange(type, amount));
    }

    HomeScene Scene;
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
    EXPECT_EQ(plantMilk.LockedText()->GetText(), "Unlock at level 1-3");
    EXPECT_FALSE(plantMilk.ProgressRoot()->ActiveSelf());
    EXPECT_EQ(view.SelectedItem(), &Row(view, "Cup")) << "the first row is shown at first";
    EXPECT_EQ(view.ItemID()->GetText(), "Cup");
    EXPECT_FALSE(view.TimingInfoRoot()->ActiveSelf()) << "an instant producer has no production time";
}

class UnlockAtThreeScreenTests : public LocationUpgradeScreenTests
{
protected:
    UnlockAtThreeScreenTests()
        : LocationUpgradeScreenTests({{"Cup", 0, 0, 2, true}, {"Cake", 7, 3, 2, true}})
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
    EXPECT_EQ(view.CurrentProducingTiming()->GetText(), "3");
    EXPECT_EQ(view.NextProducingTiming()->GetText(), "2.5");
    EXPECT_EQ(view.PriceStars()->GetText(), "10");
    Give(ConsumableType::Coin, 10);
    cafe::test::FileWriteCounter writes(Scene.Data().Path(), "locationData.json");

    view.BuyItemCoins();

    EXPECT_EQ(Scene.Profile()->Stars(), 0);
    EXPECT_EQ(Hud->CoinsAmount()->GetText(), "0") << "the HUD's counter follows the purchase";
    EXPECT_EQ(espresso.ProducerData->Level(), 1);
    EXPECT_EQ(espresso.ShownDots(), 2);
    EXPECT_EQ(writes.Take(), 1) << "the location file is rewritten once per upgrade";
    EXPECT_NE(cafe::test::ReadFile(Scene.Data().File("locationData.json")).find("\"Level\": 1"), std::string::npos);
    EXPECT_EQ(view.PriceStars()->GetText(), "20") << "the panel shows the next upgrade";
}

TEST_F(LocationUpgradeScreenTests, TooFewCoinsDoNothing)
{
    LocationUpgradeScreenView& view = Open(0);
    Row(view, "Espresso").SelectButton()->Press();
    Give(ConsumableType::Coin, 9);
    view.BuyItemCoins();
    EXPECT_EQ(Scene.Profile()->Stars(), 9);
    EXPECT_EQ(Row(view, "Espresso").ProducerData->Level(), 0);
    Scene.Frames(2);
    EXPECT_NE(Scene.Find<LocationUpgradeScreenView>(), nullptr);
}

TEST_F(LocationUpgradeScreenTests, TooFewDiamondsOpenTheBankAndCloseTheScreen)
{
    LocationUpgradeScreenView& view = Open(0);
    view.BuyItemDiamonds();
    Scene.Frames(2);
    EXPECT_EQ(Scene.Find<LocationUpgradeScreenView>(), nullptr);
    EXPECT_NE(Scene.Find<Core::Game::Home::UI::BankScreen::BankScreenView>(), nullptr);
    EXPECT_EQ(Scene.Resolve<Core::Game::Play::Location::LocationDataManager>().LocationFileData()->ProducerDatas()->front()->Level(), 0);
}

TEST_F(LocationUpgradeScreenTests, ARowAtItsLastLevelShowsTheFirstRowThatCanStillBeUpgraded)
{
    LocationUpgradeScreenView& view = Open(0);
    Give(ConsumableType::Coin, 100);
    // The cup has two levels: one upgrade takes it to its last.
    view.BuyItemCoins();
    EXPECT_FALSE(Row(view, "Cup").CanBeUpgraded());
    EXPECT_EQ(view.SelectedItem(), &Row(view, "Espresso"));

    Row(view, "Cup").SelectButton()->Press();
    EXPECT_EQ(view.SelectedItem(), &Row(view, "Espresso"));
}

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
    EXPECT_EQ(view.SelectedItem(), nullptr);

    // A locked row that can be upgraded is selected and filled in while the panel stays hidden.
    Row(view, "Croissant").SelectButton()->Press();
    EXPECT_EQ(view.SelectedItem(), &Row(view, "Croissant"));
    EXPECT_EQ(view.ItemID()->GetText(), "Croissant");
    EXPECT_FALSE(view.ItemInfoRoot()->ActiveSelf());
    EXPECT_TRUE(view.FullyUpgradedText()->ActiveSelf());
}

} // namespace
