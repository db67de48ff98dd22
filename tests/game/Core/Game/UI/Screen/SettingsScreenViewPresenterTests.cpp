/*
 * Opens the settings screen from the home scene and works its controls as a player would. Open
 * presses the HUD button and returns the view; the sliders then store volumes in the profile,
 * which reach the file at once, and the support button shows a message that a timer clears.
 * Profile values meant to be seen at opening are set before the scene is loaded, and write
 * counters are made after the steps whose writes should not count. The last test builds the
 * presenter directly and reads its message list.
 */
#include "game/Core/Game/UI/Screen/SettingsScreenViewPresenter.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Core/Game/Home/HomeSceneFixture.h"
#include "game/Core/Game/Home/UI/HUD/HomeHUDView.h"
#include "game/Core/Game/UI/Screen/SettingsScreenView.h"
#include "game/Core/Sounds/AudioSourcesData.h"
#include "support/FileWriteCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace
{

using cafe::test::HomeScene;
using Core::Game::UI::Screen::SettingsScreenView;

class SettingsScreenTests : public ::testing::Test
{
protected:
    // Loads the home scene on the first call and reuses it later. It throws when no view is found,
    // because it returns a reference and the ASSERT macros need a void function.
    SettingsScreenView& Open()
    {
        if (Hud == nullptr)
        {
            Hud = &Scene.LoadHome();
        }
        Hud->SettingsButton()->Press();
        Scene.Frames(2);
        auto* view = Scene.Find<SettingsScreenView>();
        if (view == nullptr)
        {
            throw std::runtime_error("the settings screen did not open");
        }
        return *view;
    }

    HomeScene Scene;
    // Null until the home scene is loaded. A test that loads the scene itself stores the result
    // here, or Open would load it again.
    Core::Game::Home::UI::HUD::HomeHUDView* Hud = nullptr;
};

TEST_F(SettingsScreenTests, OpeningShowsTheStoredVolumesAndWritesNothing)
{
    // Two different values, neither of them the 1.0 of a new profile, so swapped or unread sliders
    // are noticed.
    Scene.Profile()->SetSoundsVolume(0.3f);
    Scene.Profile()->SetMusicVolume(0.25f);
    Hud = &Scene.LoadHome();
    cafe::test::FileWriteCounter writes(Scene.Data().Path(), "playerProfile.json");
    SettingsScreenView& view = Open();
    EXPECT_FLOAT_EQ(view.SoundsSlider()->Value(), 0.3f);
    EXPECT_FLOAT_EQ(view.MusicSlider()->Value(), 0.25f);
    EXPECT_EQ(view.SupportText()->GetText(), "");
    EXPECT_EQ(writes.Take(), 0) << "opening the screen writes no profile";
}

TEST_F(SettingsScreenTests, BothSlidersStoreTheirVolumeInTheProfileAtOnce)
{
    SettingsScreenView& view = Open();
    cafe::test::FileWriteCounter writes(Scene.Data().Path(), "playerProfile.json");
    view.SoundsSlider()->SetValue(0.4f);
    EXPECT_FLOAT_EQ(Scene.Profile()->SoundsVolume(), 0.4f);
    // Take also starts the count anew: the second write below is again read as 1, not 2.
    EXPECT_EQ(writes.Take(), 1);
    view.MusicSlider()->SetValue(0.6f);
    EXPECT_FLOAT_EQ(Scene.Profile()->MusicVolume(), 0.6f);
    EXPECT_EQ(writes.Take(), 1);
    EXPECT_NE(cafe::test::ReadFile(Scene.Data().File("playerProfile.json")).find("\"MusicVolume\": 0.6"),
              std::string::npos);
}

TEST_F(SettingsScreenTests, TheMusicSliderSetsThePlayingMusicAndTheSoundsSliderPlaysAButtonSound)
{
    auto device = std::make_unique<engine::HeadlessAudioDevice>();
    engine::HeadlessAudioDevice& audio = *device;
    // Installed before the scene loads, so the music started there goes to this device. Ownership
    // passes to Install; the reference above serves to read the records until Install(nullptr).
    engine::AudioDevice::Install(std::move(device));
    SettingsScreenView& view = Open();
    const auto clicks = [&audio] {
        return std::count_if(
            audio.Records().begin(), audio.Records().end(), [](const engine::AudioRecord& r) {
                return r.What == engine::AudioRecord::Kind::OneShot && r.Clip.ends_with("button_click.wav");
            });
    };
    // Counted after the screen is open, so a click sound from opening it does not matter.
    const auto before = clicks();
    view.MusicSlider()->SetValue(0.6f);
    EXPECT_FLOAT_EQ(Scene.Resolve<Core::Sounds::AudioSourcesData>().AudioSourceBackgroundMusic->Volume(),
                    0.6f)
        << "the music playing now follows the slider";
    EXPECT_EQ(clicks(), before) << "the music slider plays no sound of its own";
    view.SoundsSlider()->SetValue(0.4f);
    EXPECT_EQ(clicks(), before + 1) << "the sounds slider lets the player hear the new volume";
    engine::AudioDevice::Install(nullptr);
}

TEST_F(SettingsScreenTests, EveryOneOfTheSupportMessagesCanBeShown)
{
    SettingsScreenView& view = Open();
    std::set<std::string> shown;
    // With an even random choice the chance that 400 presses miss a given message is (18/19)^400,
    // about 4 in ten billion.
    for (int press = 0; press < 400; ++press)
    {
        view.SupportButton()->Press();
        shown.insert(view.SupportText()->GetText());
    }
    EXPECT_EQ(shown.size(), 19u);
    EXPECT_EQ(shown.count("You've exceeded all expectations!"), 1u) << "the last one included";
}

TEST_F(SettingsScreenTests, TheSupportMessageIsClearedTwoAndAHalfSecondsAfterTheLastPress)
{
    SettingsScreenView& view = Open();
    view.SupportButton()->Press();
    const std::string first = view.SupportText()->GetText();
    EXPECT_FALSE(first.empty());
    Scene.Seconds(1.0f);
    view.SupportButton()->Press();
    EXPECT_FALSE(view.SupportText()->GetText().empty());

    Scene.Seconds(2.0f); // 3 s after the first press, 2 s after the second
    EXPECT_FALSE(view.SupportText()->GetText().empty())
        << "the first press's clear was cancelled by the second";
    Scene.Seconds(0.6f);
    EXPECT_EQ(view.SupportText()->GetText(), "") << "cleared 2.5 s after the last press";
}

TEST_F(SettingsScreenTests, AStoppedClockHoldsTheMessage)
{
    SettingsScreenView& view = Open();
    view.SupportButton()->Press();
    engine::Time::SetTimeScale(0.0f);
    Scene.Seconds(5.0f);
    EXPECT_FALSE(view.SupportText()->GetText().empty());
    // The scale is shared by the whole process, so it is put back for later tests. The stopped 5 s
    // did not count, so the full 2.5 s are still to run, and 2.6 s cover them.
    engine::Time::SetTimeScale(1.0f);
    Scene.Seconds(2.6f);
    EXPECT_EQ(view.SupportText()->GetText(), "");
}

TEST_F(SettingsScreenTests, TheCloseButtonAndTheVeilCloseTheScreenAndAPendingClearTouchesNothing)
{
    SettingsScreenView& view = Open();
    // Starts the 2.5 s timer, so the screen closes with a clear still waiting.
    view.SupportButton()->Press();
    view.CloseButton()->Press();
    Scene.Frames(1);
    EXPECT_EQ(Scene.Find<SettingsScreenView>(), nullptr);
    Scene.Seconds(3.0f); // the clear comes due after the view has gone

    Scene.Find<Core::Game::Home::UI::HUD::HomeHUDView>()->SettingsButton()->Press();
    Scene.Frames(2);
    SettingsScreenView* second = Scene.Find<SettingsScreenView>();
    ASSERT_NE(second, nullptr);
    second->Veil()->Press();
    Scene.Frames(1);
    EXPECT_EQ(Scene.Find<SettingsScreenView>(), nullptr);
}

TEST(SettingsScreenMessagesTests, TheNineteenMessagesInTheirOrder)
{
    HomeScene scene;
    scene.LoadHome();
    Core::Game::UI::Screen::SettingsScreenViewPresenter presenter(
        scene.Resolve<Core::Profile::ProfileManager>(), scene.Resolve<Common::SoundManager>());
    ASSERT_EQ(presenter.SUPPORT_MESSAGES.size(), 19u);
    EXPECT_EQ(presenter.SUPPORT_MESSAGES.front(), "You've got this!");
    EXPECT_EQ(presenter.SUPPORT_MESSAGES[11], "I'm proud of you!");
    EXPECT_EQ(presenter.SUPPORT_MESSAGES.back(), "You've exceeded all expectations!");
}

} // namespace
