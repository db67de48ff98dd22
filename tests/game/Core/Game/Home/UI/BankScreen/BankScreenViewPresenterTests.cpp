/*
 * Opens the bank from the Home HUD in a running scene and checks its free row, its product rows
 * and a purchase. A test that needs certain ad settings hands them to the HomeScene constructor,
 * because the bank takes them from the project context built there. The purchase test also has to
 * wait in real time, so it alternates short sleeps with frames until the store has answered.
 */
#include "game/Core/Game/Home/UI/BankScreen/BankScreenViewPresenter.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/Game/Home/HomeSceneFixture.h"
#include "game/Core/Game/Home/UI/BankScreen/BankScreenView.h"
#include "game/Core/Game/Home/UI/HUD/HomeHUDView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{

using cafe::test::HomeScene;
using Core::Game::Home::UI::BankScreen::BankScreenView;

// Goes through the HUD's button as a player would; the two frames let the screen open. It throws
// because gtest's ASSERT macros work only in functions returning void. The scene owns the view, so
// the reference must not be used once the bank has closed.
BankScreenView& OpenBank(HomeScene& scene)
{
    scene.LoadHome().BankButton()->Press();
    scene.Frames(2);
    auto* view = scene.Find<BankScreenView>();
    if (view == nullptr)
    {
        throw std::runtime_error("the bank did not open");
    }
    return *view;
}

TEST(BankScreenTests, WithRewardedShowsLeftTheFreeRowOffersTheAdsDiamondsAndItsButtonStaysOn)
{
    // The row shows 5, the second number, and not the 3 shows that are left.
    HomeScene scene(cafe::test::LocationOf(cafe::test::ThreeStepLocation()),
                    std::make_shared<Core::UI::Ads::AdsConfig>(3, 5, std::vector<bool>{false}, 2.0f));
    BankScreenView& view = OpenBank(scene);
    EXPECT_EQ(view.BankItemRewardedAds()->Amount()->GetText(), "5");
    EXPECT_TRUE(view.BankItemRewardedAds()->WatchButton()->Interactable());
    view.BankItemRewardedAds()->WatchButton()->Press();
    EXPECT_EQ(scene.Profile()->Diamonds(), 0) << "watching has no action";
}

TEST(BankScreenTests, WithoutRewardedShowsTheFreeRowReadsZeroAndItsButtonIsOff)
{
    // The reward is still configured as 5, but with 0 shows left the row has to read 0.
    HomeScene scene(cafe::test::LocationOf(cafe::test::ThreeStepLocation()),
                    std::make_shared<Core::UI::Ads::AdsConfig>(0, 5, std::vector<bool>{false}, 2.0f));
    BankScreenView& view = OpenBank(scene);
    EXPECT_EQ(view.BankItemRewardedAds()->Amount()->GetText(), "0");
    EXPECT_FALSE(view.BankItemRewardedAds()->WatchButton()->Interactable());
}

TEST(BankScreenTests, RowsShowTheirProductsInConfigOrder)
{
    HomeScene scene;
    BankScreenView& view = OpenBank(scene);
    const auto rows = view.BankItems();
    const auto& items = scene.Resolve<Core::Game::Purchases::ProductsConfig>().Items();
    // The screen may hold more rows than there are products. The assertion keeps rows[i] in range
    // in the loop below.
    ASSERT_GE(rows.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        EXPECT_EQ(rows[i]->ConfigItem().ID, items[i].ID);
    }
    EXPECT_EQ(rows[0]->ConsumableAmount()->GetText(), "+500");
    EXPECT_EQ(rows[0]->Price()->GetText(), "$0.99");
}

TEST(BankScreenTests, ADeliveredDiamondPackRaisesTheBalanceAndTheCounterEvenAfterTheBankClosed)
{
    HomeScene scene;
    BankScreenView& view = OpenBank(scene);
    auto& store = scene.Resolve<Core::Game::Purchases::IAPManager>();
    // Waits up to 200 rounds of 5 ms, at least a second in the worst case, and stops as soon as
    // the store is ready.
    for (int i = 0; i < 200 && !store.IsInitialized(); ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        scene.Frame();
    }
    ASSERT_TRUE(store.IsInitialized());
    Core::Game::Home::UI::BankScreen::BankItem* diamonds = view.BankItems()[2];
    ASSERT_EQ(diamonds->ConfigItem().ConsumableType, Core::Consumables::ConsumableType::Diamond);
    // Copied out now, since the row is part of the bank that closes before the purchase arrives.
    const int amount = diamonds->ConfigItem().ConsumableAmount;

    diamonds->BuyButton()->Press();
    view.Veil()->Press(); // closed while the purchase is pending
    // The profile starts with no diamonds, so the first balance other than 0 means the pack was
    // delivered.
    for (int i = 0; i < 200 && scene.Profile()->Diamonds() == 0; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        scene.Frame();
    }
    EXPECT_EQ(scene.Profile()->Diamonds(), amount);
    EXPECT_EQ(scene.Find<Core::Game::Home::UI::HUD::HomeHUDView>()->DiamondsAmount()->GetText(),
              std::to_string(amount));
}

} // namespace
