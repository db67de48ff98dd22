/*
 * Checks the popup that introduces a level and starts it after a wait of 2.5 seconds. The tests
 * read the level's orders and time from the card, then move game time forward and count the
 * recorded start signals. They also end the wait early, by destroying the view or by loading
 * another scene, and expect no start from it.
 */
#include "game/Core/Game/Play/PlayScreensFixture.h"
#include "game/Core/Game/Play/UI/Popup/LevelIntroPopupPresenter.h"
#include "game/Core/Game/Play/UI/Popup/LevelIntroPopupView.h"

#include <gtest/gtest.h>

namespace
{

using Core::Game::Play::UI::Popup::LevelIntroPopupPresenter;

class LevelIntroPopupPresenterTests : public playtest::PlayScreensFixture
{
protected:
    std::string Orders() { return TextOf("LevelIntroPopup/Card/Guests/Amount"); }
    std::string Time() { return TextOf("LevelIntroPopup/Card/Time/Amount"); }
    // Counts the true execution signals recorded so far; this is how the tests see that StartLevel
    // ran.
    [[nodiscard]] long Starts() const
    {
        return std::count(Record.Events.begin(), Record.Events.end(), "execute true");
    }
};

TEST_F(LevelIntroPopupPresenterTests, ShowsTheLevelsOrdersAndTime)
{
    LoadScene(playtest::TWELVE_ORDERS_90);
    Open<LevelIntroPopupPresenter>();
    EXPECT_EQ(Orders(), "0/12");
    EXPECT_EQ(Time(), "90");
}

TEST_F(LevelIntroPopupPresenterTests, TheTimeFollowsTheCulturesDecimalSeparator)
{
    engine::Culture::SetCurrent("de-DE");
    LoadScene(playtest::THREE_ORDERS_60_5);
    Open<LevelIntroPopupPresenter>();
    // The card uses the current culture, so 60.5 shows with a comma, unlike the level time on the
    // HUD.
    EXPECT_EQ(Time(), "60,5");
    EXPECT_EQ(Orders(), "0/3");
}

TEST_F(LevelIntroPopupPresenterTests, StartsTheLevelOnce2Point5SecondsLaterAndDestroysItsViewWithoutClosingIt)
{
    LoadScene(playtest::EIGHT_ORDERS_45_5);
    auto presenter = Open<LevelIntroPopupPresenter>();
    bool closed = false;
    // Added before the wait, because the view has gone by the time the flag is checked.
    presenter->View->OnClose.Add([&closed] { closed = true; });

    // The two waits bracket the delay: 2.4 s is just short of 2.5 s, and 2.4 + 0.2 = 2.6 s is just
    // past it.
    Wait(2.4f);
    EXPECT_EQ(Starts(), 0) << "the level waits 2.5 s of game time";
    EXPECT_EQ(FindAll("LevelIntroPopup").size(), 1U);

    Wait(0.2f);
    EXPECT_EQ(Starts(), 1) << "no level tutorial is due, so StartLevel lets the systems run";
    EXPECT_TRUE(FindAll("LevelIntroPopup").empty()) << "the view is destroyed after the start";
    EXPECT_FALSE(presenter->View) << "the view has gone";
    EXPECT_FALSE(closed) << "destroyed, not closed: OnClose is not raised";

    // Twice the delay again, enough for a repeated start to show up.
    Wait(5.0f);
    EXPECT_EQ(Starts(), 1) << "StartLevel runs once per visit";
}

TEST_F(LevelIntroPopupPresenterTests, TheWaitEndsWithoutEffectWhenTheViewGoesFirst)
{
    LoadScene(playtest::EIGHT_ORDERS_45_5);
    auto presenter = Open<LevelIntroPopupPresenter>();
    Wait(1.0f);
    engine::Object::Destroy(&Find("LevelIntroPopup"));
    // With the first second this makes 4 s, well past the 2.5 s at which the start would have
    // come.
    Wait(3.0f);
    EXPECT_EQ(Starts(), 0) << "the level of a view that has gone is not started";
}

TEST_F(LevelIntroPopupPresenterTests, LeavingTheSceneWithinTheWaitStartsNothingOnTheEndedScene)
{
    LoadScene(playtest::EIGHT_ORDERS_45_5);
    Open<LevelIntroPopupPresenter>();
    Wait(1.0f);
    // Another visit replaces the scene while the first intro still waits.
    LoadScene(playtest::EIGHT_ORDERS_45_5);
    // Long enough for the first intro's wait to run out, though its scene has been replaced. No
    // intro was opened in the new scene, so any start counted here would be a stray one.
    Wait(3.0f);
    EXPECT_EQ(Starts(), 0)
        << "the ended scene's level must not start, nor the new one's without its own intro";
}

TEST_F(LevelIntroPopupPresenterTests, ItsButtonSoundIsRouted)
{
    LoadScene(playtest::EIGHT_ORDERS_45_5);
    auto presenter = Open<LevelIntroPopupPresenter>();
    presenter->View->PlayButtonSound();
    EXPECT_EQ(Plays("button_click.wav"), 1) << "the base BindView runs for the intro popup";
}

} // namespace
