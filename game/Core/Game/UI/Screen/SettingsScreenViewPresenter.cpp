/*
 * Connects the settings screen's widgets to the player's profile and the sound manager.
 * Initialising copies the stored volumes into the sliders; binding then attaches the listeners,
 * which write later slider changes back to the profile. A tap on the support button shows a random
 * message and starts a timer that blanks it, with a cancellation source shared between the tap
 * handler and the timer so that one wait counts at a time.
 */
#include "game/Core/Game/UI/Screen/SettingsScreenViewPresenter.h"

#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/tasks/Delay.h"
#include "game/Core/Game/UI/Screen/SettingsScreenView.h"

#include <stdexcept>

namespace Core::Game::UI::Screen
{

SettingsScreenViewPresenter::SettingsScreenViewPresenter(Profile::ProfileManager& profileManager,
                                                         Common::SoundManager& soundManager)
    : ViewPresenter(TEMPLATE_ADDRESS, soundManager), SUPPORT_MESSAGES{"You've got this!",
                                                                      "Keep pushing forward!",
                                                                      "Believe in yourself!",
                                                                      "Success is within your reach!",
                                                                      "Embrace challenges as opportunities!",
                                                                      "Your hard work will pay off!",
                                                                      "Trust the process!",
                                                                      "You are capable of amazing things!",
                                                                      "You are stronger than you think!",
                                                                      "Today is a new opportunity!",
                                                                      "You are doing great!",
                                                                      "I'm proud of you!",
                                                                      "Your efforts are outstanding!",
                                                                      "Great job! Keep it up!",
                                                                      "Well done! I'm impressed!",
                                                                      "You're a star! Keep shining!",
                                                                      "You're truly exceptional!",
                                                                      "Bravo! You should be proud!",
                                                                      "You've exceeded all expectations!"},
      _profileManager(profileManager)
{
}

// Asks the manager on every call instead of keeping a copy, so the volume handlers write to
// whichever profile the manager holds at that moment.
const std::shared_ptr<Profile::PlayerData>& SettingsScreenViewPresenter::PlayerData() const
{
    return _profileManager.ProfileData();
}

void SettingsScreenViewPresenter::InitializeView()
{
    Screen::SettingsScreenView& view = TypedView();
    // Clears any text the template carries, so no message shows before the first tap.
    view.SupportText()->SetText("");
    // The sliders take the stored volumes before any listener exists: opening writes nothing.
    view.SoundsSlider()->SetValue(PlayerData()->SoundsVolume());
    view.MusicSlider()->SetValue(PlayerData()->MusicVolume());
    ScreenViewPresenter::InitializeView();
}

void SettingsScreenViewPresenter::BindView()
{
    Screen::SettingsScreenView& view = TypedView();
    view.SupportButton()->OnClick.AddListener(this, &SettingsScreenViewPresenter::ShowSupportMessage);
    // The listener captures a handle rather than the local reference, so a click that arrives
    // after the view is destroyed does nothing.
    const engine::Handle<Screen::SettingsScreenView> target(&view);
    view.CloseButton()->OnClick.AddListener([target] {
        if (target)
        {
            target->Close();
        }
    });
    view.SoundsSlider()->OnValueChanged.AddListener(this,
                                                    &SettingsScreenViewPresenter::OnSoundsSliderValueChanged);
    view.MusicSlider()->OnValueChanged.AddListener(this,
                                                   &SettingsScreenViewPresenter::OnMusicSliderValueChanged);
    ScreenViewPresenter::BindView();
}

// Stores the volume first, then plays the press sound as feedback for the change. Unlike the music
// handler, it passes no volume to the sound manager.
void SettingsScreenViewPresenter::OnSoundsSliderValueChanged(float value)
{
    PlayerData()->SetSoundsVolume(value);
    SoundManager().PlayButtonPressSound();
}

// Needs both calls: the profile keeps the value for the next opening of the screen, while the
// sound manager is given it for the background music now.
void SettingsScreenViewPresenter::OnMusicSliderValueChanged(float value)
{
    PlayerData()->SetMusicVolume(value);
    SoundManager().SetBackgroundMusicVolume(value);
}

void SettingsScreenViewPresenter::ShowSupportMessage()
{
    // The indexing relies on Range leaving out its upper bound: 19 messages give indices 0 to 18.
    // Draws are independent, so the same message can come up twice running.
    const int index = engine::Random::Range(0, static_cast<int>(SUPPORT_MESSAGES.size()));
    TypedView().SupportText()->SetText(SUPPORT_MESSAGES[static_cast<std::size_t>(index)]);
    // Cancels the wait of the previous tap. If it kept running, a second tap 1 s after the first
    // would have its message blanked 1 s too early by the first timer.
    if (_supportMessageTokenSource && !_supportMessageTokenSource->IsCancellationRequested())
    {
        _supportMessageTokenSource->Cancel();
    }
    _supportMessageTokenSource.reset();
    // The new source must exist before the timer starts, because the timer takes its token from
    // this member. A cancelled source is not reused, since its token would already be cancelled
    // for the new wait.
    _supportMessageTokenSource.emplace();
    DisableSupportMessageTimer(SUPPORT_MESSAGE_SECONDS).Forget();
}

// Blanks the message after the given number of seconds. The caller forgets the task, so the
// coroutine itself has to hold what it needs across the wait; shared_from_this requires the
// presenter to be owned by a shared_ptr.
engine::Task<> SettingsScreenViewPresenter::DisableSupportMessageTimer(float seconds)
{
    // The presenter outlives the wait even when its scene ends meanwhile; the view may not.
    const auto self = shared_from_this();
    const engine::Handle<Screen::SettingsScreenView> view(&TypedView());
    co_await engine::Delay(seconds, _supportMessageTokenSource->Token());
    // Tested after the wait, since the screen may have been destroyed in the meantime; then there
    // is no text left to clear.
    if (view)
    {
        view->SupportText()->SetText("");
    }
}

} // namespace Core::Game::UI::Screen
