#include "game/Core/Game/Play/ECS/Systems/ExecuteSystems/SpawnGuestsSystem.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Group.h"
#include "engine/signals/SignalBus.h"
#include "game/Core/Game/Play/Configs/LevelDataProvider.h"
#include "game/Core/Game/Play/ECS/Behaviours/Views/GuestViewBehaviour.h"
#include "game/Core/Game/Play/LevelOrdersManager.h"
#include "game/Core/Game/Play/LevelStateHandler.h"
#include "game/Core/Game/Play/UI/PlayUIRoot.h"
#include "game/Core/Signals/UpdateLevelSystemExecutionStateSignal.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

#include <stdexcept>

namespace Core::Game::Play::ECS::Systems::ExecuteSystems
{

SpawnGuestsSystem::SpawnGuestsSystem(GameContext& context,
                                     const Configs::LevelDataProvider& levelDataProvider,
                                     UI::PlayUIRoot& playUIRoot, Play::LevelOrdersManager& levelOrdersManager,
                                     engine::signals::SignalBus& signalBus,
                                     const Play::LevelStateHandler& levelStateHandler)
    : _signalBus(signalBus), _context(context), _playUIRoot(playUIRoot), _guestsRoot(playUIRoot.GuestsRoot),
      _levelDataProvider(levelDataProvider), _levelOrdersManager(levelOrdersManager),
      _levelStateHandler(levelStateHandler), _guests(context.GetGroup(GameMatcher::PlayECSGuestView()))
{
    SignalsSubscribe();
}

SpawnGuestsSystem::~SpawnGuestsSystem() { _spawnState->SystemAlive = false; }

void SpawnGuestsSystem::SignalsSubscribe()
{
    _signalBus.Subscribe(this, &SpawnGuestsSystem::OnLevelExecuteSystemStateChanged);
}

void SpawnGuestsSystem::SignalsUnsubscribe()
{
    _signalBus.Unsubscribe(this, &SpawnGuestsSystem::OnLevelExecuteSystemStateChanged);
}

void SpawnGuestsSystem::Dispose() { SignalsUnsubscribe(); }

void SpawnGuestsSystem::OnLevelExecuteSystemStateChanged(
    const Signals::UpdateLevelSystemExecutionStateSignal& signal)
{
    _executeSystem = signal.ExecuteSystems && !_levelStateHandler.LevelFinished();
}

bool SpawnGuestsSystem::WelcomesFirstGuest()
{
    // The coffee tutorial's last step serves the level's first guest, who comes in before the
    // level starts; nobody follows until it has.
    return _levelStateHandler.WelcomingFirstGuest() && _spawnState->PendingSpawns == 0 &&
           _guests.Count() == 0;
}

int SpawnGuestsSystem::GuestsUnderWay()
{
    // A guest's entity exists from the end of its spawn until the next execute step gives it an
    // order and a seat; a served guest walking out has left its seat too, but is no longer
    // under way.
    int unseated = 0;
    _guests.GetEntities(_buffer);
    for (GameEntity* guest : _buffer)
    {
        if (guest->playECSGuestView().Seat == nullptr && !guest->hasPlayECSServedGuest())
        {
            ++unseated;
        }
    }
    return _spawnState->PendingSpawns + unseated;
}

int SpawnGuestsSystem::FreeSeatsCount() const
{
    int free = 0;
    for (const auto& seat : _playUIRoot.GuestsSeats)
    {
        if (seat != nullptr && seat->Available)
        {
            ++free;
        }
    }
    return free;
}

void SpawnGuestsSystem::Execute()
{
    if (!_executeSystem && !WelcomesFirstGuest())
    {
        return;
    }
    const int underWay = GuestsUnderWay();
    if (static_cast<int>(_levelOrdersManager.OrdersToAssign.size()) <= underWay)
    {
        return;
    }
    if (FreeSeatsCount() <= underWay)
    {
        return;
    }
    if (_timeToSpawn > 0.0f)
    {
        // Nothing is spawned on this frame, even when the countdown has just run out.
        _timeToSpawn -= engine::Time::DeltaTime();
        return;
    }
    _timeToSpawn = _levelDataProvider.LevelData().GuestsSpawnRate();
    SpawnGuest().Forget();
}

engine::Task<> SpawnGuestsSystem::SpawnGuest()
{
    // The level's data was validated to hold at least one template; with one, a guest repeats
    // the previous guest's template.
    const int count = static_cast<int>(_levelDataProvider.LevelData().GuestViewTemplates().size());
    if (count == 0)
    {
        throw std::logic_error("SpawnGuestsSystem: level " + std::to_string(_levelDataProvider.LevelIndex()) +
                               " has no guest view templates");
    }
    int index = engine::Random::Range(0, count);
    while (count > 1 && index == _lastSpawnGuestViewIndex)
    {
        index = engine::Random::Range(
            0, static_cast<int>(_levelDataProvider.LevelData().GuestViewTemplates().size()));
    }
    _lastSpawnGuestViewIndex = index;

    // Counted as under way until the guest's entity exists, or until the spawn ends without one.
    const std::shared_ptr<SpawnState> state = _spawnState;
    ++state->PendingSpawns;
    struct PendingSpawn
    {
        std::shared_ptr<SpawnState> State;
        ~PendingSpawn() { --State->PendingSpawns; }
    } pending{state};

    auto handle = engine::assets::AssetLoader::InstantiateAsync(
        _levelDataProvider.LevelData().GuestViewTemplates()[static_cast<std::size_t>(index)],
        _guestsRoot.Get());
    engine::GameObject* guest = nullptr;
    try
    {
        guest = co_await handle;
    }
    catch (const engine::assets::AssetError&)
    {
        // A spawn cut short by the end of the Play scene brings nobody and is no failure.
        if (!state->SystemAlive || handle.Status() == engine::assets::OperationStatus::Canceled)
        {
            co_return;
        }
        throw;
    }
    if (!state->SystemAlive)
    {
        co_return;
    }
    auto* view = guest != nullptr ? guest->GetComponent<Behaviours::Views::GuestViewBehaviour>() : nullptr;
    if (view == nullptr)
    {
        throw std::logic_error("SpawnGuestsSystem: the guest view template of level " +
                               std::to_string(_levelDataProvider.LevelIndex()) + " at index " +
                               std::to_string(index) + " has no GuestViewBehaviour at its root");
    }
    view->Initialize(_context);
    SetInitialPosition(guest->Transform());
}

void SpawnGuestsSystem::SetInitialPosition(engine::Transform& transform) const
{
    const engine::Vector3 spawnPoint = _playUIRoot.GuestSpawnPoint();
    const engine::Vector3 own = transform.LocalPosition();
    transform.SetLocalPosition(engine::Vector3(spawnPoint.x, spawnPoint.y, own.z));
}

} // namespace Core::Game::Play::ECS::Systems::ExecuteSystems
