/*
 * Counts the level time down and ends the level when it runs out. A state signal carrying true
 * starts the timer from the full level time, and each Execute after that subtracts the frame's
 * time and copies the result to the level state handler. Initialize has to run before that signal
 * is fired, since it makes the subscription that starts the timer; Dispose undoes it.
 */
#include "game/Core/Game/Play/ECS/Systems/ExecuteSystems/LevelTimerRunSystem.h"

#include "engine/core/Time.h"
#include "engine/ecs/Group.h"
#include "engine/signals/SignalBus.h"
#include "game/Core/Game/Play/Configs/LevelDataProvider.h"
#include "game/Core/Game/Play/ECS/Behaviours/Views/TimerViewBehaviour.h"
#include "game/Core/Game/Play/LevelStateHandler.h"
#include "game/Core/Signals/LevelFinishSignal.h"
#include "game/Core/Signals/UpdateLevelSystemExecutionStateSignal.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

#include <stdexcept>

namespace Core::Game::Play::ECS::Systems::ExecuteSystems
{

LevelTimerRunSystem::LevelTimerRunSystem(GameContext& context, engine::signals::SignalBus& signalBus,
                                         const Configs::LevelDataProvider& levelDataProvider,
                                         Play::LevelStateHandler& levelStateHandler)
    : _signalBus(signalBus), _levelStateHandler(levelStateHandler), _levelDataProvider(levelDataProvider),
      _context(context), _group(context.GetGroup(GameMatcher::PlayECSLevelTimer()))
{
}

void LevelTimerRunSystem::Initialize() { SignalsSubscribe(); }

void LevelTimerRunSystem::Dispose() { SignalsUnsubscribe(); }

void LevelTimerRunSystem::SignalsSubscribe()
{
    _signalBus.Subscribe(this, &LevelTimerRunSystem::TryRunTimer);
}

void LevelTimerRunSystem::SignalsUnsubscribe()
{
    _signalBus.Unsubscribe(this, &LevelTimerRunSystem::TryRunTimer);
}

void LevelTimerRunSystem::TryRunTimer(const Signals::UpdateLevelSystemExecutionStateSignal& signal)
{
    // The end of a tutorial on the finish popup would otherwise restart an ended level's time
    // and end the level a second time.
    _timerRunning = signal.ExecuteSystems && !_levelStateHandler.LevelFinished();
    // A stop leaves the time left as it is, and a later start sets it back to the full level time
    // instead of resuming.
    if (!_timerRunning)
    {
        return;
    }
    _group.GetEntities(_buffer);
    if (_buffer.empty())
    {
        throw std::logic_error(
            "LevelTimerRunSystem: the level's world has no PlayECSLevelTimer; the Play scene "
            "needs one level timer bar (TimerViewBehaviour)");
    }
    auto& timer = _buffer.front()->playECSLevelTimer();
    const float levelTime = _levelDataProvider.LevelData().LevelTimer();
    if (auto* view = timer.View.Get())
    {
        // The view learns the full time before the new value is set, so its follower divides by
        // the right number: with a level time of 60 the fill becomes 60 / 60 = 1.
        view->InitTimer(levelTime);
    }
    timer.TimeLeft->SetValue(levelTime);
}

void LevelTimerRunSystem::Execute()
{
    if (!_timerRunning)
    {
        return;
    }
    const float deltaTime = engine::Time::DeltaTime();
    _group.GetEntities(_buffer);
    for (GameEntity* entity : _buffer)
    {
        auto& timeLeft = *entity->playECSLevelTimer().TimeLeft;
        const float value = timeLeft.Value() - deltaTime;
        timeLeft.SetValue(value);
        _levelStateHandler.TimeLeft = value;
        // Exactly zero does not end the level yet: with 0.01 left and a step of 0.02 the value
        // becomes -0.01, and the level ends in that frame.
        if (value < 0.0f && _timerRunning)
        {
            // Cleared before the signals are fired, so another timer entity in this same loop
            // cannot finish the level a second time.
            _timerRunning = false;
            _signalBus.TryFire(Signals::UpdateLevelSystemExecutionStateSignal(false));
            _signalBus.TryFire(Signals::LevelFinishSignal(false, _levelDataProvider.LevelIndex()));
        }
    }
}

} // namespace Core::Game::Play::ECS::Systems::ExecuteSystems
