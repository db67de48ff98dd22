/*
 * Checks the popup that ends a level: its result, its sums, the crediting of coins and the way
 * home. Finish writes coins and time left into the level state and fires the finish signal, which
 * leads to the popup. The bonus is the time left times the location's multiplier, cut to a whole
 * number, and the total of coins and bonus is credited while the popup is being set up. That is
 * why the tests can read the player's stars without pressing a button.
 */
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/Core/Ads/AdsConfig.h"
#include "game/Core/Game/Play/PlayScreensFixture.h"
#include "game/Core/Game/Play/UI/HUD/PlayHUDViewPresenter.h"
#include "game/Core/Game/Play/UI/Popup/LevelFinishPopupPresenter.h"
#include "game/Core/Game/Play/UI/Popup/LevelFinishPopupView.h"
#include "game/Core/Signals/LevelFinishSignal.h"

#include <gtest/gtest.h>

namespace
{

using Core::Game::Play::UI::Popup::LevelFinishPopupPresenter;
using Core::Game::Play::UI::Popup::LevelFinishPopupView;

// The test location table's seconds-to-coins multiplier is 2.
class LevelFinishPopupPresenterTests : public playtest::PlayScreensFixture
{
protected:
    // Ends the level as the level's services do: the project's listeners first, then the scene's
    // LevelStateHandler, which asks for the popup.
    void Finish(bool win, int coins, float timeLeft)
    {
        // Coins and time go in before the signal, because the popup computes its sums from the
        // state it finds when it is set up.
        LevelState().CoinsReceivedAmount = coins;
        LevelState().TimeLeft = timeLeft;
        SceneBus->TryFire(Core::Signals::LevelFinishSignal(win, 0));
        Frames(3);
    }
    std::string Shown(const std::string& widget) { return TextOf("LevelFinishPopup/Card/" + widget); }
    engine::ui::Button& Button(const std::string& name)
    {
        return *Find("LevelFinishPopup/Card/" + name).GetComponent<engine::ui::Button>();
    }
};

TEST_F(LevelFinishPopupPresenterTests, AWinShowsTheCoinsTheTimeBonusAndTheirTotalAndCreditsTheTotal)
{
    LoadScene(playtest::EIGHT_ORDERS_45_5);
    // The total adds the truncated bonus, not the exact one: 120 + 61 = 181.
    Finish(true, 120, 30.7f);
    EXPECT_EQ(Shown("Result"), "YOU WIN!");
    EXPECT_EQ(Shown("Guests/Amount"), "+ 120");
    EXPECT_EQ(Shown("TimeBonus/Amount"), "+ 61") << "2 x 30.7 = 61.4, truncated";
    EXPECT_EQ(Shown("Total/Amount"), "= 181");
    EXPECT_EQ(Player().Stars(), 181);
    EXPECT_EQ(Plays("level_win.wav"), 1);
    EXPECT_EQ(Plays("level_lose.wav"), 0);
}

TEST_F(LevelFinishPopupPresenterTests, TheTimeBonusIsTruncatedNotRounded)
{
    LoadScene(playtest::EIGHT_ORDERS_45_5);
    // With no coins the credited amount is the bonus alone. Rounding would turn 61.8 into 62, so
    // this value tells the two apart, which 61.4 could not.
    Finish(true, 0, 30.9f);
    EXPECT_EQ(Shown("TimeBonus/Amount"), "+ 61") << "2 x 30.9 = 61.8 gives 61";
    EXPECT_EQ(Player().Stars(), 61);
}

TEST_F(LevelFinishPopupPresenterTests, ALossOneFrameBelowZeroGivesNoBonusAndCreditsTheGuestsCoins)
{
    LoadScene(playtest::EIGHT_ORDERS_45_5);
    // The time is one frame below zero, the usual state of a level lost on time. Twice that is
    // about -0.033, which becomes 0, so 45 coins stay 45.
    Finish(false, 45, -1.0f / 60.0f);
    EXPECT_EQ(Shown("Result"), "YOU LOSE!");
    EXPECT_EQ(Shown("TimeBonus/Amount"), "+ 0") << "2 x -0.0167 truncates toward zero";
    EXPECT_EQ(Shown("Total/Amount"), "= 45");
    EXPECT_EQ(Player().Stars(), 45);
    EXPECT_EQ(Plays("level_lose.wav"), 1);
}

TEST_F(LevelFinishPopupPresenterTests,
       ALossWithoutServedOrdersCreditsNothingAndTheZeroIsRefusedWithTheWarning)
{
    LoadScene(playtest::EIGHT_ORDERS_45_5);
    // Has to exist before the level ends, as the warning is logged while the popup is set up.
    engine::LogCapture log;
    Finish(false, 0, -0.01f);
    EXPECT_EQ(Shown("Total/Amount"), "= 0");
    EXPECT_EQ(Player().Stars(), 0);
    const auto warnings = log.Messages(engine::LogLevel::Warning);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& line) {
        return line.find("Unable to make transaction of 0 Coins") != std::string::npos;
    })) << "the refused transaction of 0 is reported";
}

TEST_F(LevelFinishPopupPresenterTests, TheMultiplierTextFollowsTheCulture)
{
    struct Case
    {
        const char* Culture;
        float Multiplier;
        const char* Expected;
    };
    // The cases cover a fraction with a point, the same fraction with a comma, and a whole
    // multiplier, which is written without decimals.
    for (const Case& c : {Case{"invariant", 1.5f, "Get x1.5 more!"}, Case{"de-DE", 1.5f, "Get x1,5 more!"},
                          Case{"invariant", 2.0f, "Get x2 more!"}})
    {
        engine::Culture::SetCurrent(c.Culture);
        LoadScene(playtest::EIGHT_ORDERS_45_5);
        // The scene loaded before ends with this frame.
        Frame();
        // Bound into the fresh scene before the level ends, so the popup finds this multiplier
        // when it is made. Each round loads a new scene and so binds its own.
        Scene->BindInstance(
            std::make_shared<Core::UI::Ads::AdsConfig>(0, 0, std::vector<bool>{}, c.Multiplier));
        Finish(true, 10, 1.0f);
        EXPECT_EQ(Shown("MultiplyButton/Caption"), c.Expected) << c.Culture << " " << c.Multiplier;
    }
}

TEST_F(LevelFinishPopupPresenterTests, LocationUpgradePlayIsTriedBeforeTheCoinsAreCredited)
{
    // The fixture's tutorial data has "LocationUpgrade_Play", without steps, at level index 7;
    // a loss keeps the saved index there, so the tutorial shows and ends at once.
    LoadScene(7);
    Finish(false, 30, -0.01f);
    EXPECT_TRUE(Player().IsTutorialShown("LocationUpgrade_Play"));
    // The recorded order is the point here: crediting first would put "amount 30" in front. The
    // amount is 30 because 2 x -0.01 truncates to 0.
    const std::vector<std::string> expected = {"execute true", "amount 30"};
    EXPECT_EQ(Record.Events, expected) << "the tutorial's end signal comes before the credited amount";
}

TEST_F(LevelFinishPopupPresenterTests,
       HomeStartsOneSwitchAndDisablesBothButtonsAndTheMultiplyButtonDoesNothing)
{
    LoadScene(playtest::EIGHT_ORDERS_45_5);
    Finish(true, 10, 1.0f);
    auto& contexts = Game.Resolve<Core::Context::ContextManager>();
    // The baseline is taken after the popup is open, so only switches started by its buttons are
    // counted.
    const std::size_t before = contexts.Handles().size();

    Button("MultiplyButton").Press();
    EXPECT_EQ(contexts.Handles().size(), before) << "the reward-multiplying offer has no action";
    EXPECT_TRUE(Button("HomeButton").Interactable());

    Button("HomeButton").Press();
    EXPECT_FALSE(Button("HomeButton").Interactable());
    EXPECT_FALSE(Button("MultiplyButton").Interactable());
    // Pressed again although disabled; a second switch would raise the count by two.
    Button("HomeButton").Press();
    EXPECT_EQ(contexts.Handles().size(), before + 1) << "one switch to Home, however often Home is tapped";
    // 10 coins plus a bonus of 2 x 1.0 = 2 make 12, still the same after both buttons were
    // pressed.
    EXPECT_EQ(Player().Stars(), 12) << "the coins were credited once, when the popup was set up";
}

TEST_F(LevelFinishPopupPresenterTests, ThePopupKeepsTapsAwayFromTheLevelBehindIt)
{
    LoadScene(playtest::EIGHT_ORDERS_45_5);
    Open<Core::Game::Play::UI::HUD::PlayHUDViewPresenter>();
    // Looked up while the HUD is open and before the level ends, so the same button can be aimed
    // at once the popup covers it.
    engine::GameObject& pause = Find("PlayHUD/PauseButton");
    Finish(false, 5, -0.01f);
    // Uses a tap rather than Press: a tap goes to what lies on top at that place, while a direct
    // press would go round the popup.
    Tap(pause);
    Frames(3);
    EXPECT_TRUE(FindAll("LeaveGamePopup").empty()) << "the tap on the pause button must not reach it";
}

TEST_F(LevelFinishPopupPresenterTests, ItsButtonSoundIsNotRouted)
{
    LoadScene(playtest::EIGHT_ORDERS_45_5);
    Finish(true, 10, 1.0f);
    // Asks the view for its sound directly, so a press that does nothing cannot be the reason for
    // the silence.
    Find("LevelFinishPopup").GetComponent<LevelFinishPopupView>()->PlayButtonSound();
    EXPECT_EQ(Plays("button_click.wav"), 0);
}

} // namespace
