#pragma once

#include "engine/core/Forward.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "engine/ecs/IExecuteSystem.h"
#include "engine/signals/Forward.h"
#include "engine/tasks/Task.h"
#include "game/Core/Game/Play/Forward.h"
#include "game/Core/Signals/Forward.h"
#include "game/Core/Signals/ISignalListener.h"
#include "game/Sources/Generated/Game/GameContext.h"

#include <memory>
#include <vector>

namespace Core::Game::Play::ECS::Systems::ExecuteSystems
{

// Brings the level's guests: while the level runs, the first at once and then one after each
// interval drawn between the level's two spawn rates, each from a guest view template other than
// the previous guest's (when the level has more than one).
//
// A spawn is asynchronous and reserves nothing, so a new spawn starts only while more seats are
// free, and more orders wait, than there are guests under way (spawned but not yet given an
// order and a seat); every guest that comes thus finds an order and a seat. The countdown runs
// only on frames where spawning is allowed and keeps its value on every other frame.
class SpawnGuestsSystem final : public engine::ecs::IExecuteSystem,
                                public Signals::ISignalListener,
                                public engine::di::IDisposable
{
public:
    using Dependencies = engine::di::Deps<GameContext&, const Configs::LevelDataProvider&, UI::PlayUIRoot&,
                                          Play::LevelOrdersManager&, engine::signals::SignalBus&,
                                          const Play::LevelStateHandler&>;
    // Subscribes to UpdateLevelSystemExecutionStateSignal at once.
    SpawnGuestsSystem(GameContext& context, const Configs::LevelDataProvider& levelDataProvider,
                      UI::PlayUIRoot& playUIRoot, Play::LevelOrdersManager& levelOrdersManager,
                      engine::signals::SignalBus& signalBus,
                      const Play::LevelStateHandler& levelStateHandler);
    SpawnGuestsSystem(const SpawnGuestsSystem&) = delete;
    SpawnGuestsSystem& operator=(const SpawnGuestsSystem&) = delete;
    ~SpawnGuestsSystem() override;

    void Execute() override;
    void SignalsSubscribe() override;
    void SignalsUnsubscribe() override;
    // Unsubscribes; run by the container when the Play scene ends.
    void Dispose() override;

    // Spawning follows the signal, except that a level that has ended in this visit does not
    // start spawning again.
    void OnLevelExecuteSystemStateChanged(const Signals::UpdateLevelSystemExecutionStateSignal& signal);

    [[nodiscard]] engine::signals::SignalBus& SignalBus() const { return _signalBus; }
    // Guests spawned but not yet given an order and a seat.
    [[nodiscard]] int GuestsUnderWay();
    // Whether the level, not yet started, is to bring its first guest for the coffee tutorial
    // (LevelStateHandler::WelcomingFirstGuest) and has not yet.
    [[nodiscard]] bool WelcomesFirstGuest();
    [[nodiscard]] float TimeToSpawn() const { return _timeToSpawn; }
    [[nodiscard]] bool ExecuteSystem() const { return _executeSystem; }

private:
    // What a spawn task shares with its system; it outlives the system, so that a spawn ending
    // after the scene can tell that its system is gone.
    struct SpawnState
    {
        bool SystemAlive = true;
        int PendingSpawns = 0;
    };

    engine::Task<> SpawnGuest();
    void SetInitialPosition(engine::Transform& transform) const;
    [[nodiscard]] int FreeSeatsCount() const;

    engine::signals::SignalBus& _signalBus;
    GameContext& _context;
    UI::PlayUIRoot& _playUIRoot;
    engine::Handle<engine::Transform> _guestsRoot;
    const Configs::LevelDataProvider& _levelDataProvider;
    Play::LevelOrdersManager& _levelOrdersManager;
    const Play::LevelStateHandler& _levelStateHandler;
    float _timeToSpawn = 0.0f;
    bool _executeSystem = false;
    int _lastSpawnGuestViewIndex = -1;
    std::shared_ptr<SpawnState> _spawnState = std::make_shared<SpawnState>();
    engine::ecs::Group& _guests;
    std::vector<GameEntity*> _buffer;
};

} // namespace Core::Game::Play::ECS::Systems::ExecuteSystems
