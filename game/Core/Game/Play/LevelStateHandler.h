#pragma once

#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/Forward.h"
#include "game/Core/Game/Play/Forward.h"
#include "game/Core/Signals/Forward.h"
#include "game/Core/Signals/ISignalListener.h"

namespace Core::Game::Play
{

// The state of the running level on the player's side: the coins earned so far, the time left
// and the result. StartLevel shows the first level tutorial that is due or lets the level's
// timed systems run; the end of the level opens the level finish popup.
//
// A level ends once per Play visit: the first LevelFinishSignal marks the level finished, and
// the orders manager, the level timer and guest spawning ask LevelFinished() so that a later
// serve or a later true execution signal (the end of a tutorial on the finish popup) ends
// nothing a second time.
class LevelStateHandler final : public engine::di::IInitializable,
                                public engine::di::IDisposable,
                                public Signals::ISignalListener
{
public:
    using Dependencies = engine::di::Deps<engine::signals::SignalBus&, Tutorial::TutorialManager&>;

    LevelStateHandler(engine::signals::SignalBus& signalBus, Tutorial::TutorialManager& tutorialManager);
    LevelStateHandler(const LevelStateHandler&) = delete;
    LevelStateHandler& operator=(const LevelStateHandler&) = delete;
    ~LevelStateHandler() override = default;

    // Subscribes OnLevelFinished.
    void Initialize() override;
    // Unsubscribes OnLevelFinished.
    void Dispose() override;
    void SignalsSubscribe() override;
    void SignalsUnsubscribe() override;

    // Tries the six level tutorials in order and stops at the first that starts; when none
    // starts, fires UpdateLevelSystemExecutionStateSignal(true). During the coffee tutorial the
    // level, still held back, welcomes its first guest, whom the tutorial's last step serves.
    // Called once per level by the level intro popup.
    void StartLevel();

    // The LevelFinishSignal handler: records the result, marks the level finished and asks for
    // the level finish popup.
    void OnLevelFinished(const Signals::LevelFinishSignal& signal);

    // The coins earned in this level; the serving systems add each served order's reward.
    int CoinsReceivedAmount = 0;
    // Seconds of level time left, copied from the level timer on every frame it runs.
    float TimeLeft = 0.0f;

    // The result of the finished level.
    [[nodiscard]] bool ResultWin() const { return _resultWin; }
    // Whether a level end has been announced in this visit.
    [[nodiscard]] bool LevelFinished() const { return _levelFinished; }
    // While the coffee tutorial waits for the guest its last step serves, the level's first
    // guest may come although the level has not started; guest spawning brings that one only.
    [[nodiscard]] bool WelcomingFirstGuest() const { return _welcomingFirstGuest; }

    [[nodiscard]] engine::signals::SignalBus& SignalBus() const { return _signalBus; }
    [[nodiscard]] Tutorial::TutorialManager& TutorialManager() const { return _tutorialManager; }

private:
    // Whether the level's first guest sits waiting for an order; once it does, the welcome is over.
    bool FirstGuestWaits();

    bool _resultWin = false;
    bool _levelFinished = false;
    bool _welcomingFirstGuest = false;
    engine::signals::SignalBus& _signalBus;
    Tutorial::TutorialManager& _tutorialManager;
};

} // namespace Core::Game::Play
