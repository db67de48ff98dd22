/*
 * Loads Home with a prepared profile and compares the HUD's texts, bar, icon and buttons with it.
 * The currency counters follow a change at once, while the play text and the unlock bar are worked
 * out when Home loads and stay as they are until the next visit. That is why tests set the saved
 * level index before calling LoadHome. The last two tests look at the Home set-up itself and at
 * how it uses up the ads manager's mark for a finished level.
 */
#include "game/Core/Game/Home/UI/HUD/HomeHUDViewPresenter.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Core/Ads/AdsManager.h"
#include "game/Core/Consumables/ConsumablesManager.h"
#include "game/Core/Game/Home/Configs/IngredientUnlockingIconsConfig.h"
#include "game/Core/Game/Home/HomeSceneFixture.h"
#include "game/Core/Game/Home/UI/HUD/HomeHUDView.h"
#include "game/Core/Game/Home/UI/LocationUpgradeScreen/LocationUpgradeScreenView.h"
#include "game/Core/Game/Play/Configs/IngredientType.h"
#include "game/Core/Signals/LevelFinishSignal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace
{

using cafe::test::HomeScene;
using cafe::test::LocationOf;
using Core::Game::Home::UI::HUD::HomeHUDView;
using Core::Game::Play::Configs::IngredientType;

// The unlock progress over producers unlocking at 0, 2 and 5, for saved level indices 0 to 6.
struct UnlockCase
{
    // Counted from zero, as the profile stores it.
    int LevelIndex;
    float Slider;
    std::optional<IngredientType> Icon; // empty: the icon is hidden
};

// Holds only the parameter; the test builds the scene itself because the location table must be
// given to its constructor.
class HomeHUDUnlockProgressTests : public ::testing::TestWithParam<UnlockCase>
{
};

TEST_P(HomeHUDUnlockProgressTests, SliderAndIconFollowTheNextProducerToUnlock)
{
    const UnlockCase& row = GetParam();
    HomeScene scene(LocationOf({{"Espresso", 1, 0, 3}, {"MilkPlant", 3, 2, 3}, {"Croissant", 6, 5, 2}}));
    // Has to come before LoadHome, because the bar and the icon are not refreshed afterwards.
    scene.Profile()->SetLevelIndex(row.LevelIndex);
    HomeHUDView& hud = scene.LoadHome();

    EXPECT_FLOAT_EQ(hud.ItemUnlockProgressSlider()->Value(), row.Slider) << "level index " << row.LevelIndex;
    const auto& icons = scene.Resolve<Core::Game::Home::Configs::IngredientUnlockingIconsConfig>();
    if (row.Icon)
    {
        EXPECT_TRUE(hud.UnlockingItemImage()->GameObject().ActiveSelf());
        // Compared with the icon table in the container and not with a fixed glyph, so changing an
        // icon in the table does not break the test.
        EXPECT_EQ(hud.UnlockingItemImage()->Sprite(), icons.GetIcon(*row.Icon))
            << "level index " << row.LevelIndex;
    }
    else
    {
        EXPECT_FALSE(hud.UnlockingItemImage()->GameObject().ActiveSelf())
            << "with every producer unlocked the icon is hidden";
        // Nothing of the icon's place shows either: the card draws only itself and its bar.
        engine::GameObject& progress = hud.ItemUnlockProgressSlider()->GameObject();
        // Relies on the slider being a direct child of the card; with another object in between,
        // the walk would cover only that part.
        engine::GameObject& card = *progress.Parent();
        std::vector<std::string> shown;
        // Depth-first search for visible images. An inactive object ends its branch, since its
        // children cannot show either. The bar flag turns true at the slider's object and is
        // passed down, so the images of the bar itself are not counted, and the card's own
        // background is left out by address.
        const std::function<void(engine::GameObject&, bool)> walk = [&](engine::GameObject& object,
                                                                        bool bar) {
            if (!object.ActiveInHierarchy())
            {
                return;
            }
            if (!bar && &object != &card && object.GetComponent<engine::ui::Image>() != nullptr)
            {
                shown.push_back(object.Path());
            }
            for (const auto& child : object.Children())
            {
                walk(*child, bar || child.get() == &progress);
            }
        };
        walk(card, false);
        // The message is evaluated only when the check fails, and then the list has a first
        // element.
        EXPECT_TRUE(shown.empty()) << "an image beside the full bar: " << shown.front();
    }
}

// The bar runs from the latest unlock level reached to the next one. Between 2 and 5, level index
// 3 gives (3 - 2) / (5 - 2) = 1/3 and index 4 gives 2/3. Reaching an unlock level starts the next
// stretch at 0, as index 2 does. From 5 on nothing is left to unlock, so the bar stays full and
// has no icon.
INSTANTIATE_TEST_SUITE_P(UnlockLevels0To5, HomeHUDUnlockProgressTests,
                         ::testing::Values(UnlockCase{0, 0.0f, IngredientType::MilkPlant},
                                           UnlockCase{1, 0.5f, IngredientType::MilkPlant},
                                           UnlockCase{2, 0.0f, IngredientType::Croissant},
                                           UnlockCase{3, 1.0f / 3.0f, IngredientType::Croissant},
                                           UnlockCase{4, 2.0f / 3.0f, IngredientType::Croissant},
                                           UnlockCase{5, 1.0f, std::nullopt},
                                           UnlockCase{6, 1.0f, std::nullopt}));

TEST(HomeHUDTests, PlayButtonShowsTheNextLevelAndSetMaxLevelShowsOnTheNextVisit)
{
    HomeScene scene;
    HomeHUDView& first = scene.LoadHome();
    EXPECT_EQ(first.PlayButtonText()->GetText(), "PLAY 1-1");

    first.SetMaxLevel()->Press();
    EXPECT_EQ(scene.Profile()->LevelIndex(), 15);
    EXPECT_EQ(first.PlayButtonText()->GetText(), "PLAY 1-1")
        << "the HUD is not refreshed before the next visit";

    // This load sets up a new HUD, so the first reference is not used from here on. The stored
    // index 15 is shown as 15 + 1.
    HomeHUDView& second = scene.LoadHome();
    EXPECT_EQ(second.PlayButtonText()->GetText(), "PLAY 1-16")
        << "the saved index is shown as stored, past the last level";
}

TEST(HomeHUDTests, PlayButtonShowsTheLargestLevelIndexWithoutWrappingAround)
{
    HomeScene scene;
    scene.Profile()->SetLevelIndex(std::numeric_limits<int>::max());
    HomeHUDView& hud = scene.LoadHome();
    // The text adds one to the stored index. 2147483647 + 1 does not fit into an int, so the sum
    // has to be made in a wider type.
    EXPECT_EQ(hud.PlayButtonText()->GetText(), "PLAY 1-2147483648");
}

TEST(HomeHUDTests, ResetSetsBothCountersToZeroAtOnceAndKeepsTheRest)
{
    HomeScene scene;
    scene.Profile()->SetStars(250);
    scene.Profile()->SetDiamonds(7);
    scene.Profile()->SetLevelIndex(3);
    HomeHUDView& hud = scene.LoadHome();
    ASSERT_EQ(hud.CoinsAmount()->GetText(), "250");
    ASSERT_EQ(hud.DiamondsAmount()->GetText(), "7");
    // Level index 3 lies between the unlock levels 2 and 5, so the bar stands at 1/3. A refresh
    // after the reset to index 0 would move it to 0, which makes the later comparison meaningful.
    const float progress = hud.ItemUnlockProgressSlider()->Value();

    hud.ResetData()->Press();

    EXPECT_EQ(hud.CoinsAmount()->GetText(), "0") << "the counters follow the reset in the same call";
    EXPECT_EQ(hud.DiamondsAmount()->GetText(), "0");
    EXPECT_EQ(hud.PlayButtonText()->GetText(), "PLAY 1-4") << "the play text waits for the next visit";
    EXPECT_FLOAT_EQ(hud.ItemUnlockProgressSlider()->Value(), progress);
    EXPECT_EQ(scene.Profile()->LevelIndex(), 0);
}

TEST(HomeHUDTests, ACurrencyChangeUpdatesItsCounter)
{
    HomeScene scene;
    HomeHUDView& hud = scene.LoadHome();
    auto& consumables = scene.Resolve<Core::Consumables::ConsumablesManager>();
    // No frame runs between this change and the checks, so the counter must be updated within the
    // call.
    ASSERT_TRUE(consumables.TryApplyConsumableChange(Core::Consumables::ConsumableType::Diamond, 12));
    EXPECT_EQ(hud.DiamondsAmount()->GetText(), "12");
    EXPECT_EQ(hud.CoinsAmount()->GetText(), "0");
}

TEST(HomeHUDTests, PlayTurnsOffTheNavigationButtonsAndShowsTheLoadingOverlay)
{
    HomeScene scene;
    HomeHUDView& hud = scene.LoadHome();
    // Without this check, an overlay that was visible all along would pass the last expectation.
    ASSERT_FALSE(hud.LoadingPopup()->ActiveSelf()) << "the overlay is hidden when the HUD is bound";

    hud.PlayButton()->Press();

    for (engine::ui::Button* button : {hud.PlayButton(), hud.SettingsButton(), hud.BankButton(),
                                       hud.DiamondsBankButton(), hud.LocationUpgradeButton()})
    {
        EXPECT_FALSE(button->Interactable()) << button->GameObject().Path();
    }
    // These two buttons change the profile and do not lead to another screen, so pressing play
    // leaves them on.
    EXPECT_TRUE(hud.ResetData()->Interactable());
    EXPECT_TRUE(hud.SetMaxLevel()->Interactable());
    EXPECT_TRUE(hud.LoadingPopup()->ActiveSelf());
}

TEST(HomeHUDTests, EveryTapOnAScreenButtonOpensANewCopy)
{
    HomeScene scene;
    HomeHUDView& hud = scene.LoadHome();
    // Both presses fall between the same two frames, and neither cancels the other: two screens
    // are open after the frames below. Code behind the screens therefore has to cope with several
    // copies at once.
    hud.LocationUpgradeButton()->Press();
    hud.LocationUpgradeButton()->Press();
    scene.Frames(2);
    EXPECT_EQ(scene.Runtime()
                  .Scenes()
                  .FindComponents<Core::Game::Home::UI::LocationUpgradeScreen::LocationUpgradeScreenView>()
                  .size(),
              2u);
}

TEST(HomeContextTests, TheFirstVisitFindsNoFinishedLevelAndTwoLevelEndsAdvanceThePatternOnce)
{
    HomeScene scene;
    auto& ads = scene.Resolve<Core::UI::Ads::AdsManager>();
    scene.LoadHome();
    EXPECT_EQ(ads.LevelFinishInterstitialPatternIndex(), 0) << "nothing has finished before the first visit";

    auto& bus = scene.Resolve<engine::signals::SignalBus>();
    // Two level ends before a single visit. A counter would move the pattern index to 2; the flag
    // moves it to 1 and is then cleared.
    bus.TryFire(Core::Signals::LevelFinishSignal(false, 0));
    bus.TryFire(Core::Signals::LevelFinishSignal(false, 0));
    ASSERT_TRUE(ads.LevelFinished());
    scene.LoadHome();
    EXPECT_FALSE(ads.LevelFinished()) << "the Home set-up clears the mark";
    EXPECT_EQ(ads.LevelFinishInterstitialPatternIndex(), 1) << "the mark is a flag, not a count";

    scene.LoadHome();
    EXPECT_EQ(ads.LevelFinishInterstitialPatternIndex(), 1)
        << "a visit without a finished level changes nothing";
}

TEST(HomeContextTests, AHomeWhoseHudFailsKeepsTheFinishedLevelsMark)
{
    HomeScene scene;
    auto& ads = scene.Resolve<Core::UI::Ads::AdsManager>();
    // Sent before Home is first loaded, so the mark is already set when the failing set-up begins.
    scene.Resolve<engine::signals::SignalBus>().TryFire(Core::Signals::LevelFinishSignal(true, 0));
    ASSERT_TRUE(ads.LevelFinished());
    // A location that cannot be read fails the HUD, which shows the unlock progress.
    std::filesystem::create_directory(scene.Data().File("locationData.json"));
    engine::ConsoleCapture console;
    engine::LogCapture log;
    // LoadHome throws this when the load has not succeeded or no HUD is found.
    EXPECT_THROW(scene.LoadHome(), std::runtime_error);
    // The mark may be cleared only once the HUD has been set up. Clearing it earlier would lose
    // the level's end whenever the set-up fails.
    EXPECT_TRUE(ads.LevelFinished()) << "no Home was shown, so the level's end is still to be followed";
    EXPECT_EQ(ads.LevelFinishInterstitialPatternIndex(), 0);
}

} // namespace
