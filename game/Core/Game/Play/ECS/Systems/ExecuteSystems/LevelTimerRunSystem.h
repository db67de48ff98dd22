#pragma once

#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/ecs/IExecuteSystem.h"
#include "engine/signals/Forward.h"
#include "game/Core/Game/Play/Forward.h"
#include "game/Core/Signals/Forward.h"
#include "game/Core/Signals/ISignalListener.h"
#include "game/Sources/Generated/Game/GameContext.h"

#include <vector>

namespace Core::Game::Play::ECS::Systems::ExecuteSystems
{

// Counts the level's time down while the level runs and ends the level as lost on the first
// frame on which the time left falls below zero. A true UpdateLevelSystemExecutionStateSignal
// (re)starts the timer at the level's full time, a false one stops it; once the level has ended
// in this visit, a true signal no longer restarts it.
class LevelTimerRunSystem final : public engine::di::IInitializable,
                                  public engine::ecs::IExecuteSystem,
                                  public Signals::ISignalListener,
                                  public engine::di::IDisposable
{
public:
    using Dependencies = engine::di::Deps<GameContext&, engine::signals::SignalBus&,
                                          const Configs::LevelDataProvider&, Play::LevelStateHandler&>;
    LevelTimerRunSystem(GameContext& context, engine::signals::SignalBus& signalBus,
                        const Configs::LevelDataProvider& levelDataProvider,
                        Play::LevelStateHandler& levelStateHandler);
    LevelTimerRunSystem(const LevelTimerRunSystem&) = delete;
    LevelTimerRunSystem& operator=(const LevelTimerRunSystem&) = delete;
    ~LevelTimerRunSystem() override = default;

    // Subscribes TryRunTimer.
    void Initialize() override;
    void Execute() override;
    void SignalsSubscribe() override;
    void SignalsUnsubscribe() override;
    // Unsubscribes TryRunTimer.
    void Dispose() override;

    // The signal handler.
    void TryRunTimer(const Signals::UpdateLevelSystemExecutionStateSignal& signal);

    [[nodiscard]] engine::signals::SignalBus& SignalBus() const { return _signalBus; }
    [[nodiscard]] Play::LevelStateHandler& LevelStateHandler() const { return _levelStateHandler; }
    [[nodiscard]] const Configs::LevelDataProvider& LevelDataProvider() const { return _levelDataProvider; }
    [[nodiscard]] bool TimerRunning() const { return _timerRunning; }

private:
    engine::signals::SignalBus& _signalBus;
    Play::LevelStateHandler& _levelStateHandler;
    const Configs::LevelDataProvider& _levelDataProvider;
    GameContext& _context;
    bool _timerRunning = false;
    engine::ecs::Group& _group;
    std::vector<GameEntity*> _buffer;
};

} // namespace Core::Game::Play::ECS::Systems::ExecuteSystems
