/*
 * Declares the presenter that stands between the Home HUD's view and the game's services, which it
 * receives by reference and does not own. Button handlers and signal handlers are members that the
 * implementation registers by member pointer, so their signatures have to fit the events they are
 * attached to. The view itself is reached through the ViewPresenter base.
 */
#pragma once

#include "engine/di/Forward.h"
#include "engine/tasks/Task.h"
#include "game/Common/SoundManager.h"
#include "game/Core/Consumables/ConsumablesManager.h"
#include "game/Core/Context/ContextManager.h"
#include "game/Core/Game/Home/Configs/IngredientUnlockingIconsConfig.h"
#include "game/Core/Game/Play/Location/LocationDataManager.h"
#include "game/Core/Game/Play/Tutorial/TutorialManager.h"
#include "game/Core/Profile/ProfileManager.h"
#include "game/Core/Signals/ConsumableAmountChangedSignal.h"
#include "game/Core/Signals/ISignalListener.h"
#include "game/Core/UI/Elements/Base/ViewPresenter.h"

#include <string>

namespace Core::Game::Home::UI::HUD
{

// A forward declaration is enough here; the implementation includes the full view, whose members
// it uses.
class HomeHUDView;

// The Home HUD's logic: fills the counters, the play button's level and the unlock progress
// once when the HUD is set up, keeps the counters in step with every currency change, opens
// the screens by signal and enters Play. It is built once per Home visit and never closed.
class HomeHUDViewPresenter final : public Core::UI::Elements::Base::ViewPresenter<HomeHUDView>,
                                   public Signals::ISignalListener
{
public:
    using Dependencies =
        engine::di::Deps<engine::signals::SignalBus&, Consumables::ConsumablesManager&,
                         Context::ContextManager&, Common::SoundManager&, Play::Tutorial::TutorialManager&,
                         Profile::ProfileManager&, Play::Location::LocationDataManager&,
                         Configs::IngredientUnlockingIconsConfig&>;

    // The parameters have the same types in the same order as Dependencies above, so a change to
    // one list belongs in the other as well.
    HomeHUDViewPresenter(engine::signals::SignalBus& signalBus,
                         Consumables::ConsumablesManager& consumablesManager,
                         Context::ContextManager& contextManager, Common::SoundManager& soundManager,
                         Play::Tutorial::TutorialManager& tutorialManager,
                         Profile::ProfileManager& profileManager,
                         Play::Location::LocationDataManager& locationDataManager,
                         Configs::IngredientUnlockingIconsConfig& ingredientUnlockingIconsConfig);

    static inline const std::string TEMPLATE_ADDRESS = "UI/HomeHUD";
    // The "1-" is fixed text; only {0} is replaced, by the level index plus one.
    static inline const std::string PLAY_BUTTON_TEXT = "PLAY 1-{0}";

    void InitializeView() override;
    // Called from BindView, while its counterpart below is attached to the view's OnClose.
    void SignalsSubscribe() override;
    void SignalsUnsubscribe() override;

    // The click of the play button.
    void EnterPlayContext();
    void OpenSettingsScreen();
    void OpenBankScreen();
    void OpenLocationUpgradeScreen();

    // Takes the new total from the signal, so the manager is not asked again.
    void OnConsumableAmountChanged(const Signals::ConsumableAmountChangedSignal& signal);
    void OnResetData();

    // These accessors are const, yet they hand out the services as mutable references.
    [[nodiscard]] Consumables::ConsumablesManager& ConsumablesManager() const { return _consumablesManager; }
    [[nodiscard]] Context::ContextManager& ContextManager() const { return _contextManager; }
    [[nodiscard]] Play::Tutorial::TutorialManager& TutorialManager() const { return _tutorialManager; }
    [[nodiscard]] Profile::ProfileManager& ProfileManager() const { return _profileManager; }
    [[nodiscard]] Play::Location::LocationDataManager& LocationDataManager() const
    {
        return _locationDataManager;
    }
    [[nodiscard]] Configs::IngredientUnlockingIconsConfig& IngredientUnlockingIconsConfig() const
    {
        return _ingredientUnlockingIconsConfig;
    }

protected:
    void BindView() override;

private:
    void DisableButtons();
    // A coroutine that holds a shared pointer to the presenter, which therefore has to be owned by
    // a shared_ptr when play is clicked.
    engine::Task<> EnterPlay();
    // Throws engine::ArgumentOutOfRangeError for a type that has no counter.
    void UpdateConsumablePanelValue(Consumables::ConsumableType consumableType, int newAmount);
    void UpdateUnlockProgress();

    engine::signals::SignalBus& _signalBus;
    Consumables::ConsumablesManager& _consumablesManager;
    Context::ContextManager& _contextManager;
    Play::Tutorial::TutorialManager& _tutorialManager;
    Profile::ProfileManager& _profileManager;
    Play::Location::LocationDataManager& _locationDataManager;
    Configs::IngredientUnlockingIconsConfig& _ingredientUnlockingIconsConfig;
};

} // namespace Core::Game::Home::UI::HUD
