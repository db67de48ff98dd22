/*
 * Fills the Home HUD with the currency counters, the play label and the progress towards the next
 * unlock, then turns clicks into popup signals or a switch to Play. InitializeView drives the
 * set-up: it binds buttons and signals first, reads the starting values from the managers and asks
 * for tutorials last. After that the counters change by signal, through two handlers that share
 * UpdateConsumablePanelValue. Entering Play locks the main buttons, shows the loading popup and
 * starts the context load a frame later.
 */
#include "game/Core/Game/Home/UI/HUD/HomeHUDViewPresenter.h"

#include "engine/core/Culture.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/signals/SignalBus.h"
#include "engine/tasks/FrameAwaiter.h"
#include "game/Core/Consumables/ConsumablesManager.h"
#include "game/Core/Context/ContextManager.h"
#include "game/Core/Game/Home/Configs/IngredientUnlockingIconsConfig.h"
#include "game/Core/Game/Home/UI/BankScreen/BankScreenViewPresenter.h"
#include "game/Core/Game/Home/UI/HUD/HomeHUDView.h"
#include "game/Core/Game/Home/UI/LocationUpgradeScreen/LocationUpgradeScreenViewPresenter.h"
#include "game/Core/Game/Play/Configs/LevelDataProvider.h"
#include "game/Core/Game/Play/Installers/PlayContext.h"
#include "game/Core/Game/Play/Location/LocationDataManager.h"
#include "game/Core/Game/Play/Tutorial/TutorialManager.h"
#include "game/Core/Game/UI/Screen/SettingsScreenViewPresenter.h"
#include "game/Core/Profile/ProfileManager.h"
#include "game/Core/Signals/ConsumableAmountChangedSignal.h"
#include "game/Core/Signals/ResetPlayerDataSignal.h"
#include "game/Core/Signals/ShowPopupSignal.h"
#include "game/Core/UI/UIManager.h"

#include <stdexcept>

namespace Core::Game::Home::UI::HUD
{

using Consumables::ConsumableType;

// The sound manager goes to the base together with the template address; the other services are
// kept as references and have to outlive the presenter.
HomeHUDViewPresenter::HomeHUDViewPresenter(
    engine::signals::SignalBus& signalBus, Consumables::ConsumablesManager& consumablesManager,
    Context::ContextManager& contextManager, Common::SoundManager& soundManager,
    Play::Tutorial::TutorialManager& tutorialManager, Profile::ProfileManager& profileManager,
    Play::Location::LocationDataManager& locationDataManager,
    Configs::IngredientUnlockingIconsConfig& ingredientUnlockingIconsConfig)
    : ViewPresenter(TEMPLATE_ADDRESS, soundManager), _signalBus(signalBus),
      _consumablesManager(consumablesManager), _contextManager(contextManager),
      _tutorialManager(tutorialManager), _profileManager(profileManager),
      _locationDataManager(locationDataManager),
      _ingredientUnlockingIconsConfig(ingredientUnlockingIconsConfig)
{
}

void HomeHUDViewPresenter::InitializeView()
{
    // The signals are subscribed in here, before the starting amounts are read below, so a change
    // signalled from now on reaches the counters.
    BindView();
    HUD::HomeHUDView& view = TypedView();
    const engine::Culture& culture = engine::Culture::Current();
    view.CoinsAmount()->SetText(
        culture.FormatInt(_consumablesManager.GetConsumableAmount(ConsumableType::Coin)));
    view.DiamondsAmount()->SetText(
        culture.FormatInt(_consumablesManager.GetConsumableAmount(ConsumableType::Diamond)));
    // The saved index as stored: past the last configured level the button keeps counting. The
    // number shown is counted from 1 in a wider type, so that the largest index does not wrap.
    const long long levelNumber = static_cast<long long>(_profileManager.ProfileData()->LevelIndex()) + 1;
    // A saved index of 4 gives the number 5 and the label "PLAY 1-5".
    view.PlayButtonText()->SetText(
        engine::TextFormat::Format(PLAY_BUTTON_TEXT, {culture.FormatInt(levelNumber)}));
    UpdateUnlockProgress();
    _tutorialManager.TryShowTutorial(Play::Tutorial::TutorialManager::FIRST_GAME_OPEN);
    _tutorialManager.TryShowTutorial(Play::Tutorial::TutorialManager::LOCATION_UPGRADE_HOME_HOMEHUD);
}

// Shows how far the player has come from the previous unlock to the next one. The scan stops at
// the first locked producer, so it relies on the list being in ascending unlock order. With unlock
// levels 0, 3 and 7 and a level index of 4, next stops at 2 and the bar gets (4 - 3) / (7 - 3) =
// 0.25.
void HomeHUDViewPresenter::UpdateUnlockProgress()
{
    HUD::HomeHUDView& view = TypedView();
    // Reading the location loads or creates it on its first use.
    const auto& producers = _locationDataManager.LocationFileData()->ProducerDatas();
    const int levelIndex = _profileManager.ProfileData()->LevelIndex();
    std::size_t next = 0;
    // A missing list counts as an empty one and ends in the full-bar branch below.
    const std::size_t count = producers ? producers->size() : 0;
    while (next < count && (*producers)[next]->UnlockLevel() <= levelIndex)
    {
        ++next;
    }
    // Nothing is left to unlock, or the location has no producers. Returning here also keeps the
    // indexing below inside the list.
    if (next == count)
    {
        view.ItemUnlockProgressSlider()->SetValue(1.0f);
        view.UnlockingItemImage()->GameObject().SetActive(false);
        return;
    }
    const auto& nextProducer = *(*producers)[next];
    // A location whose first producer is still locked counts from level index 0.
    const int previousUnlockLevel = next > 0 ? (*producers)[next - 1]->UnlockLevel() : 0;
    const float done = static_cast<float>(levelIndex - previousUnlockLevel);
    const float span = static_cast<float>(nextProducer.UnlockLevel() - previousUnlockLevel);
    // For a non-negative level index the span is at least 1, because the next unlock lies above
    // the index and the previous one does not. Both values are floats, since integer division
    // would give 0 until the unlock.
    view.ItemUnlockProgressSlider()->SetValue(done / span);
    try
    {
        view.UnlockingItemImage()->SetSprite(_ingredientUnlockingIconsConfig.GetIcon(nextProducer.Type()));
    }
    catch (const engine::InvalidOperationError& error)
    {
        // Authored data without the icon: the bar still shows the progress, without a picture.
        engine::Log::Warning(std::string("the Home HUD shows no unlock icon: ") + error.what());
        view.UnlockingItemImage()->GameObject().SetActive(false);
    }
}

void HomeHUDViewPresenter::BindView()
{
    HUD::HomeHUDView& view = TypedView();
    SignalsSubscribe();
    // Closing the view ends the subscriptions made one line above.
    view.OnClose.Add(this, &HomeHUDViewPresenter::SignalsUnsubscribe);
    view.LoadingPopup()->SetActive(false);
    view.SettingsButton()->OnClick.AddListener(this, &HomeHUDViewPresenter::OpenSettingsScreen);
    view.BankButton()->OnClick.AddListener(this, &HomeHUDViewPresenter::OpenBankScreen);
    view.DiamondsBankButton()->OnClick.AddListener(this, &HomeHUDViewPresenter::OpenBankScreen);
    view.PlayButton()->OnClick.AddListener(this, &HomeHUDViewPresenter::EnterPlayContext);
    view.LocationUpgradeButton()->OnClick.AddListener(this, &HomeHUDViewPresenter::OpenLocationUpgradeScreen);
    // These two clicks go straight to the profile manager without passing through the presenter.
    view.ResetData()->OnClick.AddListener(&_profileManager, &Profile::ProfileManager::ResetData);
    view.SetMaxLevel()->OnClick.AddListener(&_profileManager, &Profile::ProfileManager::SetMaxLevel);
    ViewPresenterBase::BindView();
}

// Each subscription here needs its twin in SignalsUnsubscribe. The reset signal's type is spelled
// out because OnResetData has no parameter from which it could be deduced.
void HomeHUDViewPresenter::SignalsSubscribe()
{
    _signalBus.Subscribe(this, &HomeHUDViewPresenter::OnConsumableAmountChanged);
    _signalBus.Subscribe<Signals::ResetPlayerDataSignal>(this, &HomeHUDViewPresenter::OnResetData);
}

void HomeHUDViewPresenter::SignalsUnsubscribe()
{
    _signalBus.Unsubscribe(this, &HomeHUDViewPresenter::OnConsumableAmountChanged);
    _signalBus.Unsubscribe<Signals::ResetPlayerDataSignal>(this, &HomeHUDViewPresenter::OnResetData);
}

void HomeHUDViewPresenter::EnterPlayContext()
{
    // The buttons are locked before the routine starts, so a second click on play during the
    // waiting frame does not start a second load.
    DisableButtons();
    EnterPlay().Forget();
}

void HomeHUDViewPresenter::DisableButtons()
{
    HUD::HomeHUDView& view = TypedView();
    view.PlayButton()->SetInteractable(false);
    view.BankButton()->SetInteractable(false);
    view.DiamondsBankButton()->SetInteractable(false);
    view.SettingsButton()->SetInteractable(false);
    view.LocationUpgradeButton()->SetInteractable(false);
}

engine::Task<> HomeHUDViewPresenter::EnterPlay()
{
    // The presenter stays alive for the routine's frame even if its scene went meanwhile.
    const auto self = shared_from_this();
    TypedView().LoadingPopup()->SetActive(true);
    // Waiting a frame gives the popup a chance to be drawn before the load begins.
    co_await engine::NextFrame();
    // The load is started but not awaited, so the routine ends here.
    _contextManager.Load<Play::Installers::PlayContext>().Forget();
}

void HomeHUDViewPresenter::OpenSettingsScreen()
{
    // The signal names only the presenter type of the screen; the HUD neither builds the screen
    // nor keeps a reference to it.
    _signalBus.TryFire(Signals::ShowPopupSignal::Of<Game::UI::Screen::SettingsScreenViewPresenter>());
}

void HomeHUDViewPresenter::OpenBankScreen()
{
    _signalBus.TryFire(Signals::ShowPopupSignal::Of<BankScreen::BankScreenViewPresenter>());
}

void HomeHUDViewPresenter::OpenLocationUpgradeScreen()
{
    _signalBus.TryFire(
        Signals::ShowPopupSignal::Of<LocationUpgradeScreen::LocationUpgradeScreenViewPresenter>());
}

void HomeHUDViewPresenter::OnConsumableAmountChanged(const Signals::ConsumableAmountChangedSignal& signal)
{
    UpdateConsumablePanelValue(signal.ConsumableType, signal.NewAmount);
}

// Writes 0 to the counters directly instead of asking the consumables manager. Each type in
// ALL_CONSUMABLE_TYPES needs a case in UpdateConsumablePanelValue, or the loop ends in its
// exception.
void HomeHUDViewPresenter::OnResetData()
{
    for (const ConsumableType consumableType : Consumables::ALL_CONSUMABLE_TYPES)
    {
        UpdateConsumablePanelValue(consumableType, 0);
    }
}

// The amount is the new total, not a difference, and replaces the shown text.
void HomeHUDViewPresenter::UpdateConsumablePanelValue(ConsumableType consumableType, int newAmount)
{
    HUD::HomeHUDView& view = TypedView();
    const std::string text = engine::Culture::Current().FormatInt(newAmount);
    switch (consumableType)
    {
    case ConsumableType::Coin:
        view.CoinsAmount()->SetText(text);
        return;
    case ConsumableType::Diamond:
        view.DiamondsAmount()->SetText(text);
        return;
    }
    // Both cases return, so only a type without a counter gets here. A new currency needs its own
    // case above.
    throw engine::ArgumentOutOfRangeError("consumableType", std::to_string(static_cast<int>(consumableType)));
}

} // namespace Core::Game::Home::UI::HUD
