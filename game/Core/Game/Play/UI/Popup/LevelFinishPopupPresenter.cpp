/*
 * Shows the outcome of a finished level and pays out its coins. InitializeView does most of the
 * work in one pass: it checks the widgets, writes the result and the coin rows, plays the sound,
 * tries the tutorial and fires the transaction. The displayed amounts and the credited one come
 * from the same three ReceivedCoins methods, which read the level state anew at each call. After
 * that only the buttons act, and leaving disables them.
 */
#include "game/Core/Game/Play/UI/Popup/LevelFinishPopupPresenter.h"

#include "engine/core/Culture.h"
#include "engine/core/TextFormat.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Common/SoundManager.h"
#include "game/Core/Ads/AdsConfig.h"
#include "game/Core/Context/ContextManager.h"
#include "game/Core/Game/Home/Installers/HomeContext.h"
#include "game/Core/Game/Play/Installers/PlayContext.h"
#include "game/Core/Game/Play/LevelStateHandler.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"
#include "game/Core/Game/Play/Tutorial/TutorialManager.h"
#include "game/Core/Game/Play/UI/Popup/LevelFinishPopupView.h"
#include "game/Core/Signals/TransactionSignal.h"
#include "game/Core/UI/UIManager.h"

#include <stdexcept>

namespace Core::Game::Play::UI::Popup
{

LevelFinishPopupPresenter::LevelFinishPopupPresenter(engine::signals::SignalBus& signalBus,
                                                     Play::LevelStateHandler& levelStateHandler,
                                                     Context::ContextManager& contextManager,
                                                     Common::SoundManager& soundManager,
                                                     Tutorial::TutorialManager& tutorialManager,
                                                     const Core::UI::Ads::AdsConfig& adsConfig,
                                                     const Location::Data::LocationConfig& locationConfig)
    : ViewPresenter(TEMPLATE_ADDRESS, soundManager), _signalBus(signalBus),
      _levelStateHandler(levelStateHandler), _contextManager(contextManager),
      _tutorialManager(tutorialManager), _adsConfig(adsConfig), _locationConfig(locationConfig)
{
}

int LevelFinishPopupPresenter::ReceivedCoinsTimeLeft() const
{
    // With a multiplier of 1.5 and 7.5 seconds left the product is 11.25, which gives 11 coins.
    return static_cast<int>(_locationConfig.SecondsToCoinsMultiplier() * _levelStateHandler.TimeLeft);
}

int LevelFinishPopupPresenter::ReceivedCoinsTimeGuests() const
{
    return _levelStateHandler.CoinsReceivedAmount;
}

int LevelFinishPopupPresenter::ReceivedCoinsTotal() const
{
    // The bonus is truncated before the sum, so the total equals the two rows shown above it: 40
    // from guests and a bonus of 11 give 51.
    return _levelStateHandler.CoinsReceivedAmount + ReceivedCoinsTimeLeft();
}

// Each call fires a coin transaction, so running it twice for one finished level would request the
// credit twice.
void LevelFinishPopupPresenter::InitializeView()
{
    LevelFinishPopupView& view = TypedView();
    // A missing widget throws here, before the sound, the tutorial and the transaction, so no
    // coins are requested for a popup that cannot be shown.
    if (!view.LevelResultText || !view.CoinsAmountGuests || !view.CoinsAmountTimeLeft ||
        !view.CoinsAmountTotal || !view.HomeButton || !view.MultiplicateRewardButton ||
        !view.MultiplicatorText)
    {
        throw std::logic_error(std::string("the LevelFinishPopupView at the root of the template '") +
                               TEMPLATE_ADDRESS + "' needs all of its seven widgets set");
    }
    ViewPresenterBase::InitializeView();
    // The result selects only the headline and the sound; the coin rows and the credit below take
    // the same path for both.
    if (_levelStateHandler.ResultWin())
    {
        view.LevelResultText->SetText("YOU WIN!");
        SoundManager().PlayLevelWinSound();
    }
    else
    {
        view.LevelResultText->SetText("YOU LOSE!");
        SoundManager().PlayLevelLoseSound();
    }
    const engine::Culture& culture = engine::Culture::Current();
    view.CoinsAmountGuests->SetText("+ " + culture.FormatInt(ReceivedCoinsTimeGuests()));
    view.CoinsAmountTimeLeft->SetText("+ " + culture.FormatInt(ReceivedCoinsTimeLeft()));
    view.CoinsAmountTotal->SetText("= " + culture.FormatInt(ReceivedCoinsTotal()));
    view.MultiplicatorText->SetText(engine::TextFormat::Format(
        "Get x{0} more!", {culture.FormatFloat(_adsConfig.LevelFinishRewardedCoinsMultiplicator())}));
    // Whether it shows is not looked at.
    (void)_tutorialManager.TryShowTutorial(Tutorial::TutorialManager::LOCATION_UPGRADE_PLAY);
    // A total of 0 is refused by the currencies, with their warning.
    _signalBus.TryFire(Signals::TransactionSignal(
        Transactions::Transaction(Consumables::ConsumableType::Coin, ReceivedCoinsTotal())));
}

void LevelFinishPopupPresenter::BindView()
{
    LevelFinishPopupView& view = TypedView();
    // The widgets are used untested here and in DisableButtons, relying on the check in
    // InitializeView.
    view.HomeButton->OnClick.AddListener(this, &LevelFinishPopupPresenter::EnterHome);
    view.MultiplicateRewardButton->OnClick.AddListener(
        this, &LevelFinishPopupPresenter::ShowMultiplicatorRewardedAd);
}

// Unlike the leave-game popup there is no flag: only the disabled buttons hold back a second
// switch, so a direct second call would start another load.
void LevelFinishPopupPresenter::EnterHome()
{
    _contextManager.Load<Home::Installers::HomeContext>().Forget();
    DisableButtons();
}

void LevelFinishPopupPresenter::DisableButtons()
{
    // The view may already be gone when this runs, in which case there is nothing left to disable.
    if (View)
    {
        LevelFinishPopupView& view = TypedView();
        view.HomeButton->SetInteractable(false);
        view.MultiplicateRewardButton->SetInteractable(false);
    }
}

void LevelFinishPopupPresenter::ShowMultiplicatorRewardedAd() {}

// Shares the pattern of EnterHome, including the reliance on disabled buttons against repeated
// starts.
void LevelFinishPopupPresenter::ReloadPlayContext()
{
    _contextManager.Load<Installers::PlayContext>().Forget();
    DisableButtons();
}

} // namespace Core::Game::Play::UI::Popup
