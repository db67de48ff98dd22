#pragma once

#include "engine/core/Routine.h"
#include "engine/di/Forward.h"
#include "engine/signals/Forward.h"
#include "game/Core/Game/Play/Forward.h"
#include "game/Core/Signals/Forward.h"
#include "game/Core/Signals/ISignalListener.h"
#include "game/Core/UI/Elements/Base/ViewPresenter.h"

#include <memory>

namespace Core::Game::Play::UI::HUD
{

class PlayHUDView;

// The play HUD's logic: served guests out of the level's orders, the level's coins, a countdown
// of the level time that runs while the level's systems run, and the pause button that opens the
// leave-game popup. The HUD is never closed; its subscriptions end with the scene's bus.
class PlayHUDViewPresenter final : public Core::UI::Elements::Base::ViewPresenter<PlayHUDView>,
                                   public Signals::ISignalListener
{
public:
    // The address of the play HUD's view template.
    static constexpr const char* TEMPLATE_ADDRESS = "Templates/PlayHUD";

    using Dependencies =
        engine::di::Deps<std::shared_ptr<engine::signals::SignalBus>, Play::LevelStateHandler&,
                         Configs::LevelDataProvider&, Play::LevelOrdersManager&, Common::SoundManager&>;

    PlayHUDViewPresenter(std::shared_ptr<engine::signals::SignalBus> signalBus,
                         Play::LevelStateHandler& levelStateHandler,
                         Configs::LevelDataProvider& levelDataProvider,
                         Play::LevelOrdersManager& levelOrdersManager, Common::SoundManager& soundManager);

    void InitializeView() override;
    void SignalsSubscribe() override;
    void SignalsUnsubscribe() override;

    void UpdateGuestsAmount();
    void OnDishCompletedSignal();
    void OpenLeaveGamePopup();
    // A true signal starts the countdown when none is held; every other signal stops the held
    // one and holds none.
    void RunTimer(const Signals::UpdateLevelSystemExecutionStateSignal& signal);

    [[nodiscard]] int MaxDishesAmount() const { return _maxDishesAmount; }
    [[nodiscard]] float LevelTimeLeft() const { return _levelTimeLeft; }
    [[nodiscard]] bool IsCountdownHeld() const { return _countdownHeld; }

protected:
    void BindView() override;

private:
    // Counts the level time down once per frame in scaled game time, showing whole seconds,
    // until it is no longer above 0.
    engine::Routine CountDown();

    std::shared_ptr<engine::signals::SignalBus> _signalBus;
    Play::LevelStateHandler& _levelStateHandler;
    Configs::LevelDataProvider& _levelDataProvider;
    Play::LevelOrdersManager& _levelOrdersManager;
    int _maxDishesAmount = 0;
    float _levelTimeLeft = 0.0f;
    // The countdown stays held after it has run out by itself, until a signal stops it.
    engine::RoutineHandle _countdown;
    bool _countdownHeld = false;
};

} // namespace Core::Game::Play::UI::HUD
