/*
 * Drives the play HUD in a loaded level scene and checks the texts, the pill animation and the
 * countdown it shows. A test loads a level and opens the HUD, changes the level state or fires a
 * signal on the scene's bus, then reads the widgets by path. Served orders refresh the counters. A
 * true execution signal starts the countdown or, while one is held, drops it. The time left lives
 * in the presenter and outlasts a dropped countdown, so most expected values are the level time
 * minus the passes run so far.
 */
#include "engine/ui/Animator.h"
#include "game/Core/Game/Play/PlayScreensFixture.h"
#include "game/Core/Game/Play/UI/HUD/PlayHUDView.h"
#include "game/Core/Game/Play/UI/HUD/PlayHUDViewPresenter.h"
#include "game/Core/Game/Play/UI/Popup/LeaveGamePopupView.h"
#include "game/Core/Game/UI/VFX/FlyingConsumablePanelReceiver.h"

#include <gtest/gtest.h>

namespace
{

using Core::Game::Play::UI::HUD::PlayHUDView;
using Core::Game::Play::UI::HUD::PlayHUDViewPresenter;
using Core::Signals::DishCompletedSignal;
using Core::Signals::UpdateLevelSystemExecutionStateSignal;

class PlayHUDViewPresenterTests : public playtest::PlayScreensFixture
{
protected:
    // The scene must be loaded before the HUD opens, since the presenter takes its level and bus
    // from that scene.
    void OpenHUD(int level)
    {
        LoadScene(level);
        HUD = Open<PlayHUDViewPresenter>();
    }
    // A served order as the serving systems report it: the reward first, then the count.
    void Serve(int reward)
    {
        LevelState().CoinsReceivedAmount += reward;
        --Orders().OrdersLeft;
        // Fired last because the tests read the texts straight after Serve, without a frame
        // between: the handler must find both numbers already changed.
        SceneBus->TryFire(DishCompletedSignal());
    }
    void Execute(bool run) { SceneBus->TryFire(UpdateLevelSystemExecutionStateSignal(run)); }
    std::string Guests() { return TextOf("PlayHUD/GuestsPill/Amount"); }
    std::string Coins() { return TextOf("PlayHUD/CoinsPill/Amount"); }
    std::string Timer() { return TextOf("PlayHUD/TimerPill/Text"); }
    std::string Animation()
    {
        return Find("PlayHUD/GuestsPill").GetComponent<engine::ui::Animator>()->CurrentState();
    }

    // Null until OpenHUD has run, so a test calls that before it asks for the time left.
    std::shared_ptr<PlayHUDViewPresenter> HUD;
};

TEST_F(PlayHUDViewPresenterTests, TheServedCounterStartsAtZeroWithoutAnimationAndPopsOnEveryServedOrder)
{
    OpenHUD(playtest::EIGHT_ORDERS_45_5);
    EXPECT_EQ(Guests(), "0/8");
    EXPECT_EQ(Coins(), "0");
    EXPECT_EQ(Animation(), "") << "no order served yet: the counter should not pop";

    Serve(7);
    EXPECT_EQ(Guests(), "1/8");
    EXPECT_EQ(Animation(), PlayHUDView::ANIM_UPDATE_GUESTS);
    EXPECT_EQ(Coins(), "7") << "the coins shown include the order just completed";

    // Seven more orders of 3 coins follow the first one of 7: 1 + 7 = 8 guests and 7 + 7 x 3 = 28
    // coins.
    for (int i = 0; i < 7; ++i)
    {
        Serve(3);
    }
    EXPECT_EQ(Guests(), "8/8");
    EXPECT_EQ(Coins(), "28");
}

TEST_F(PlayHUDViewPresenterTests, TheLevelTimeShowsWithAPointInEveryCultureAndTheCountdownInWholeSeconds)
{
    // Set before the HUD opens, because the level time is written as it opens; German formatting
    // would give "45,5".
    engine::Culture::SetCurrent("de-DE");
    OpenHUD(playtest::EIGHT_ORDERS_45_5);
    EXPECT_EQ(Timer(), "45.5") << "the level time is shown in the invariant culture";
    Execute(true);
    EXPECT_EQ(Timer(), "45") << "the first pass runs inside the signal: 45.5 - 1/60 shows as 45";
    EXPECT_FLOAT_EQ(HUD->LevelTimeLeft(), 45.5f - 1.0f / 60.0f);
}

TEST_F(PlayHUDViewPresenterTests, TheCountdownEndsOnZeroWithoutAMinusSign)
{
    OpenHUD(playtest::TWO_ORDERS_1_SECOND);
    // Steps of 0.3 s take the time to 0.7, 0.4, 0.1 and -0.2.
    Execute(true);
    // Four steps are enough to pass zero, even after the short first pass inside the signal. The
    // fifth frame shows that the text and the held countdown then stay as they are.
    Frames(5, 0.3f);
    EXPECT_LT(HUD->LevelTimeLeft(), 0.0f) << "the last pass takes the time below zero";
    EXPECT_EQ(Timer(), "0");
    EXPECT_TRUE(HUD->IsCountdownHeld()) << "a countdown that ran out by itself stays held";
}

TEST_F(PlayHUDViewPresenterTests, ATrueSignalWhileRunningStopsTheCountdownAndTheNextResumesItWhereItStopped)
{
    OpenHUD(playtest::THREE_ORDERS_60_5);
    Execute(true);
    Wait(2.0f);
    // The same true signal acts as a switch here: with a countdown held it cancels it, so the
    // payload alone does not tell whether time runs afterwards.
    Execute(true);
    EXPECT_FALSE(HUD->IsCountdownHeld());
    const float stopped = HUD->LevelTimeLeft();
    Wait(1.0f);
    EXPECT_FLOAT_EQ(HUD->LevelTimeLeft(), stopped) << "a stopped countdown does not move";

    Execute(true);
    EXPECT_TRUE(HUD->IsCountdownHeld());
    // Exactly one pass has run since the stop, the one inside the signal, so a single 1/60 s is
    // taken off.
    EXPECT_FLOAT_EQ(HUD->LevelTimeLeft(), stopped - 1.0f / 60.0f)
        << "it resumes, it does not restart at 60.5";
}

TEST_F(PlayHUDViewPresenterTests, AfterRunningOutATrueSignalOnlyForgetsTheCountdownAndTheNextEndsAtOnce)
{
    OpenHUD(playtest::TWO_ORDERS_1_SECOND);
    Execute(true);
    Wait(1.5f);
    const float left = HUD->LevelTimeLeft();
    // The rest of the test needs a countdown that has run out; with time left, the next true
    // signal would be a plain stop.
    ASSERT_LE(left, 0.0f);

    Execute(true);
    EXPECT_FALSE(HUD->IsCountdownHeld()) << "the run-out countdown is forgotten and nothing starts";
    Execute(true);
    // Gives the new countdown a frame in which it could make a pass; the unchanged time below
    // shows that it makes none.
    Frame();
    EXPECT_TRUE(HUD->IsCountdownHeld());
    EXPECT_FLOAT_EQ(HUD->LevelTimeLeft(), left) << "the new countdown ends at once without a pass";
    EXPECT_EQ(Timer(), "0");
}

TEST_F(PlayHUDViewPresenterTests, AFalseSignalWithoutACountdownChangesNothing)
{
    OpenHUD(playtest::EIGHT_ORDERS_45_5);
    Execute(false);
    Frame();
    EXPECT_FALSE(HUD->IsCountdownHeld());
    EXPECT_EQ(Timer(), "45.5");
    EXPECT_FLOAT_EQ(HUD->LevelTimeLeft(), 45.5f);
}

TEST_F(PlayHUDViewPresenterTests, EveryTapOnPauseOpensOneMoreLeaveGamePopup)
{
    OpenHUD(playtest::EIGHT_ORDERS_45_5);
    Tap(Find("PlayHUD/PauseButton"));
    // The popup is not there at once after the tap; a few frames let it open before it is counted.
    Frames(3);
    EXPECT_EQ(FindAll("LeaveGamePopup").size(), 1U);
    // The pause button lies under the first popup's veil: the second tap comes by the button.
    Find("PlayHUD/PauseButton").GetComponent<engine::ui::Button>()->Press();
    Frames(3);
    EXPECT_EQ(FindAll("LeaveGamePopup").size(), 2U);
    EXPECT_EQ(Plays("button_click.wav"), 2) << "the HUD routes its pause button to the button sound";
}

TEST_F(PlayHUDViewPresenterTests, TheCoinReceiverGetsTheScenesBus)
{
    OpenHUD(playtest::EIGHT_ORDERS_45_5);
    auto* receiver =
        Find("PlayHUD/CoinReceiver").GetComponent<Core::Game::UI::VFX::FlyingConsumablePanelReceiver>();
    // Stops here on a missing component, since the next line goes through the pointer.
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->SignalBus(), SceneBus);
}

} // namespace
