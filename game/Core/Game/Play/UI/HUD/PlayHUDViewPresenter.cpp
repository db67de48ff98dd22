/*
 * Keeps the play HUD's texts in step with the level. InitializeView takes the order count and the
 * level time, on which the later updates build; BindView connects the pause button and the
 * signals. From then on DishCompletedSignal rewrites the guests and the coins, while
 * UpdateLevelSystemExecutionStateSignal starts or stops the CountDown routine, which writes the
 * remaining time once per frame.
 */
#include "game/Core/Game/Play/UI/HUD/PlayHUDViewPresenter.h"

#include "engine/core/Culture.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/Game/Play/Configs/LevelDataProvider.h"
#include "game/Core/Game/Play/LevelOrdersManager.h"
#include "game/Core/Game/Play/LevelStateHandler.h"
#include "game/Core/Game/Play/UI/HUD/PlayHUDView.h"
#include "game/Core/Game/Play/UI/Popup/LeaveGamePopupPresenter.h"
#include "game/Core/Game/UI/VFX/FlyingConsumablePanelReceiver.h"
#include "game/Core/Signals/DishCompletedSignal.h"
#include "game/Core/Signals/ShowPopupSignal.h"
#include "game/Core/Signals/UpdateLevelSystemExecutionStateSignal.h"

#include <stdexcept>

namespace Core::Game::Play::UI::HUD
{

namespace
{

// Turns an unset text into an error that names the field and the template, instead of a failed
// access with no hint of where to look.
engine::ui::Text& Widget(const engine::Handle<engine::ui::Text>& text, const char* name)
{
    if (!text)
    {
        throw std::logic_error(std::string("the play HUD's view has no ") + name +
                               "; set it in the template '" + PlayHUDViewPresenter::TEMPLATE_ADDRESS + "'");
    }
    return *text;
}

} // namespace

PlayHUDViewPresenter::PlayHUDViewPresenter(std::shared_ptr<engine::signals::SignalBus> signalBus,
                                           Play::LevelStateHandler& levelStateHandler,
                                           Configs::LevelDataProvider& levelDataProvider,
                                           Play::LevelOrdersManager& levelOrdersManager,
                                           Common::SoundManager& soundManager)
    : ViewPresenter(TEMPLATE_ADDRESS, soundManager), _signalBus(std::move(signalBus)),
      _levelStateHandler(levelStateHandler), _levelDataProvider(levelDataProvider),
      _levelOrdersManager(levelOrdersManager)
{
}

void PlayHUDViewPresenter::InitializeView()
{
    ViewPresenterBase::InitializeView();
    PlayHUDView& view = TypedView();
    // The container injects only the root view, so the coin receiver gets the bus from here,
    // before it starts and subscribes.
    if (view.ConsumablePanelReceiver)
    {
        view.ConsumablePanelReceiver->SetSignalBus(_signalBus);
    }
    const Configs::LevelData& level = _levelDataProvider.LevelData();
    _maxDishesAmount = static_cast<int>(level.Orders().size());
    // Set here and otherwise only lowered by CountDown, so a countdown that was stopped goes on
    // from the time left, not from the full level time.
    _levelTimeLeft = level.LevelTimer();
    Widget(view.CoinsAmount, "CoinsAmount").SetText("0");
    // The level time shows with a point whatever the culture; the countdown follows the culture.
    Widget(view.TimerText, "TimerText").SetText(engine::Culture::Invariant().FormatFloat(level.LevelTimer()));
    // Needs _maxDishesAmount from above: were it still 0 with 5 orders left, the served count
    // would come out as -5.
    UpdateGuestsAmount();
}

void PlayHUDViewPresenter::BindView()
{
    PlayHUDView& view = TypedView();
    // Checked before anything is connected, so a template without the button fails with no
    // subscription made.
    if (!view.PauseButton)
    {
        throw std::logic_error(
            std::string("the play HUD's view has no PauseButton; set it in the template '") +
            TEMPLATE_ADDRESS + "'");
    }
    view.PauseButton->OnClick.AddListener(this, &PlayHUDViewPresenter::OpenLeaveGamePopup);
    SignalsSubscribe();
    view.OnClose.Add(this, &PlayHUDViewPresenter::SignalsUnsubscribe);
    ViewPresenterBase::BindView();
}

void PlayHUDViewPresenter::SignalsSubscribe()
{
    _signalBus->Subscribe(this, &PlayHUDViewPresenter::RunTimer);
    // The signal type is spelled out because this handler takes no parameter that could tell it,
    // as RunTimer's does.
    _signalBus->Subscribe<Signals::DishCompletedSignal>(this, &PlayHUDViewPresenter::OnDishCompletedSignal);
}

// Mirrors SignalsSubscribe; a subscription added there needs its counterpart here.
void PlayHUDViewPresenter::SignalsUnsubscribe()
{
    _signalBus->Unsubscribe(this, &PlayHUDViewPresenter::RunTimer);
    _signalBus->Unsubscribe<Signals::DishCompletedSignal>(this, &PlayHUDViewPresenter::OnDishCompletedSignal);
}

void PlayHUDViewPresenter::UpdateGuestsAmount()
{
    PlayHUDView& view = TypedView();
    // With 8 orders in the level and 5 left, served is 3 and the text reads 3/8. At 0 served the
    // counter does not pop, and a view without an animator still gets its text.
    const int served = _maxDishesAmount - _levelOrdersManager.OrdersLeft;
    if (served != 0 && view.Animator)
    {
        view.Animator->Play(PlayHUDView::ANIM_UPDATE_GUESTS);
    }
    const engine::Culture& culture = engine::Culture::Current();
    Widget(view.GuestsAmount, "GuestsAmount")
        .SetText(engine::TextFormat::Format(
            "{0}/{1}", {culture.FormatInt(served), culture.FormatInt(_maxDishesAmount)}));
}

// Takes nothing from the signal itself: both numbers are read from the level's managers, as they
// stand when this handler runs.
void PlayHUDViewPresenter::OnDishCompletedSignal()
{
    UpdateGuestsAmount();
    Widget(TypedView().CoinsAmount, "CoinsAmount")
        .SetText(engine::Culture::Current().FormatInt(_levelStateHandler.CoinsReceivedAmount));
}

void PlayHUDViewPresenter::OpenLeaveGamePopup()
{
    // No guard: every tap opens one more popup, and the level runs on behind it.
    _signalBus->TryFire(Signals::ShowPopupSignal::Of<Popup::LeaveGamePopupPresenter>());
}

void PlayHUDViewPresenter::RunTimer(const Signals::UpdateLevelSystemExecutionStateSignal& signal)
{
    // A true signal that finds a countdown held goes on to the stop below. Three true signals in a
    // row therefore start it, stop it and start it again with the time that was left.
    if (signal.ExecuteSystems && !_countdownHeld)
    {
        _countdownHeld = true;
        _countdown = TypedView().StartRoutine(CountDown());
        return;
    }
    if (_countdownHeld)
    {
        // Without a view there is nothing to stop the routine on, but the handle and the flag are
        // still reset.
        if (View)
        {
            View->StopRoutine(_countdown);
        }
        _countdown = {};
        _countdownHeld = false;
    }
}

engine::Routine PlayHUDViewPresenter::CountDown()
{
    while (_levelTimeLeft > 0.0f)
    {
        // Taken off before the text is written, so the last step can pass below zero: 0.010 left
        // and a frame of 0.016 give -0.006, and the loop ends at its next check.
        _levelTimeLeft -= engine::Time::DeltaTime();
        // A text that is missing by now is passed over, unlike in InitializeView, and the time
        // runs on without it.
        if (View && TypedView().TimerText)
        {
            TypedView().TimerText->SetText(engine::Culture::Current().FormatF0(_levelTimeLeft));
        }
        co_await engine::NextFrame();
    }
}

} // namespace Core::Game::Play::UI::HUD
