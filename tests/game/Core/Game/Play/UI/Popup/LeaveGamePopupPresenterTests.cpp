/*
 * Checks the popup that asks whether to leave a running level: the coins it shows, the two ways to
 * close it, and the switch away from the level. The scene is loaded in the fixture's constructor,
 * and the popup is requested through a signal on the scene's bus, so the route from signal to view
 * is covered as well. Context switches are observed by counting the context manager's handles.
 */
#include "engine/ui/Button.h"
#include "game/Core/Context/ContextManager.h"
#include "game/Core/Game/Play/PlayScreensFixture.h"
#include "game/Core/Game/Play/UI/Popup/LeaveGamePopupPresenter.h"
#include "game/Core/Game/Play/UI/Popup/LeaveGamePopupView.h"
#include "game/Core/Signals/ShowPopupSignal.h"

#include <gtest/gtest.h>

namespace
{

using Core::Game::Play::UI::Popup::LeaveGamePopupPresenter;

class LeaveGamePopupPresenterTests : public playtest::PlayScreensFixture
{
protected:
    LeaveGamePopupPresenterTests() { LoadScene(playtest::EIGHT_ORDERS_45_5); }

    void OpenBySignal()
    {
        // The signal carries the presenter's type, not an instance; the frames after it let the
        // popup be made before a test looks for its widgets.
        SceneBus->TryFire(Core::Signals::ShowPopupSignal::Of<LeaveGamePopupPresenter>());
        Frames(3);
    }
    // The path is relative to the popup and must lead to an object with a Button, as the result is
    // dereferenced unchecked.
    engine::ui::Button& Button(const std::string& path)
    {
        return *Find("LeaveGamePopup/" + path).GetComponent<engine::ui::Button>();
    }
    Core::Context::ContextManager& Contexts() { return Game.Resolve<Core::Context::ContextManager>(); }
};

TEST_F(LeaveGamePopupPresenterTests, ShowsTheCoinsOfTheLevelSoFar)
{
    OpenBySignal();
    EXPECT_EQ(TextOf("LeaveGamePopup/Card/Coins/Amount"), "0");
    // The first popup is closed before the second is requested, so the text read below can only
    // come from the new one.
    Button("Card/StayButton").Press();
    Frame();

    LevelState().CoinsReceivedAmount = 17;
    OpenBySignal();
    EXPECT_EQ(TextOf("LeaveGamePopup/Card/Coins/Amount"), "17");
}

TEST_F(LeaveGamePopupPresenterTests, StayAndTheVeilCloseThePopup)
{
    for (const char* closer : {"Card/StayButton", "Veil"})
    {
        OpenBySignal();
        auto* view = Find("LeaveGamePopup").GetComponent<Core::Game::Play::UI::Popup::LeaveGamePopupView>();
        bool closed = false;
        // Listens to the view itself, since a popup that is merely destroyed would also leave the
        // hierarchy empty.
        view->OnClose.Add([&closed] { closed = true; });
        if (std::string(closer) == "Veil")
        {
            // The veil shows around the card: a tap near the screen's corner reaches it.
            engine::ui::UiSystem::Layout();
            engine::PointerInput::QueueClick({40.0f, 40.0f});
            Frame();
        }
        else
        {
            Tap(Find("LeaveGamePopup/" + std::string(closer)));
        }
        Frame();
        EXPECT_TRUE(closed) << closer << " should close the popup through its Close";
        EXPECT_TRUE(FindAll("LeaveGamePopup").empty()) << closer << " should leave no popup behind";
    }
}

TEST_F(LeaveGamePopupPresenterTests, LeaveStartsOneSwitchAndASecondTapDoesNothing)
{
    OpenBySignal();
    // A non-zero amount is needed: with 0 coins, an unchanged star count would prove nothing.
    LevelState().CoinsReceivedAmount = 25;
    const int stars = Player().Stars();
    const int level = Player().LevelIndex();
    const std::size_t before = Contexts().Handles().size();

    Button("Card/LeaveButton").Press();
    EXPECT_FALSE(Button("Card/LeaveButton").Interactable())
        << "Leave turns not interactable after its first tap";
    // Calls the button directly although it is no longer interactable, so the handle count shows
    // whether the second press gets through.
    Button("Card/LeaveButton").Press();
    EXPECT_EQ(Contexts().Handles().size(), before + 1) << "a second tap must not start a second switch";
    EXPECT_EQ(Player().Stars(), stars) << "the coins of an abandoned level are not credited";
    EXPECT_EQ(Player().LevelIndex(), level);
}

TEST_F(LeaveGamePopupPresenterTests, ItsButtonSoundIsNotRouted)
{
    OpenBySignal();
    Find("LeaveGamePopup").GetComponent<Core::Game::Play::UI::Popup::LeaveGamePopupView>()->PlayButtonSound();
    EXPECT_EQ(Plays("button_click.wav"), 0) << "the screen presenter's BindView does not chain to the base";
}

} // namespace
