/*
 * Turns each spawn signal into a burst of coin objects parented to this component's transform and
 * gives each coin its flight routine; from then on the coin moves and destroys itself. The bus
 * must be set before Start, because that is where the subscription is made. The bus is held
 * weakly, so subscribing and unsubscribing each lock it first and cope with finding none.
 */
#include "game/Core/Game/UI/VFX/FlyingConsumablePanelReceiver.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/signals/SignalBus.h"
#include "game/Core/Game/UI/VFX/FlyingConsumable.h"

#include <stdexcept>

namespace Core::Game::UI::VFX
{

void FlyingConsumablePanelReceiver::Start() { SignalsSubscribe(); }

void FlyingConsumablePanelReceiver::OnDisable() { SignalsUnsubscribe(); }

void FlyingConsumablePanelReceiver::SignalsSubscribe()
{
    const auto bus = SignalBus();
    if (!bus)
    {
        engine::Log::Error(
            "FlyingConsumablePanelReceiver on '" + GameObject().Path() +
            "' starts without a signal bus and will launch no coins; its presenter must set it first");
        return;
    }
    bus->Subscribe(this, &FlyingConsumablePanelReceiver::LaunchFlyingConsumable);
}

void FlyingConsumablePanelReceiver::SignalsUnsubscribe()
{
    if (const auto bus = SignalBus())
    {
        bus->Unsubscribe(this, &FlyingConsumablePanelReceiver::LaunchFlyingConsumable);
    }
}

void FlyingConsumablePanelReceiver::LaunchFlyingConsumable(const Signals::SpawnFlyingConsumableSignal& signal)
{
    for (int i = 0; i < COINS_PER_SIGNAL; ++i)
    {
        const engine::Vector3 p = signal.StartingTransform->Position();
        const int dx = engine::Random::Range(OFFSET_MIN, OFFSET_MAX_EXCLUSIVE);
        const int dy = engine::Random::Range(OFFSET_MIN, OFFSET_MAX_EXCLUSIVE);
        // Each coin draws its own x and y offsets, so the burst spreads out instead of stacking on
        // one point; z is kept. From (100, 50, 0), offsets of -40 and 10 give (60, 60, 0).
        const engine::Vector3 start{p.x + static_cast<float>(dx), p.y + static_cast<float>(dy), p.z};
        engine::GameObject& coin = engine::assets::AssetLoader::Instantiate(
            _flyingConsumable, start, engine::Quaternion::Identity(), &Transform());
        auto* consumable = coin.GetComponent<FlyingConsumable>();
        if (consumable == nullptr)
        {
            throw std::logic_error("the coin template '" + _flyingConsumable.Address +
                                   "' has no FlyingConsumable on its root");
        }
        // The target is read at launch, so coins already in flight do not follow a receiver that
        // moves later.
        const engine::Vector3 target = _receiverTransform->Transform().Position();
        // The routine runs on the coin, not on this component. A travel time of 0, the field's
        // default, destroys the coin on its first step without moving it.
        consumable->StartRoutine(consumable->MoveToPoint(target, _consumableTravelTime));
    }
}

void FlyingConsumablePanelReceiver::RegisterType(
    engine::assets::TypeRegistrar<FlyingConsumablePanelReceiver>& type)
{
    type.Field("_flyingConsumable", &FlyingConsumablePanelReceiver::_flyingConsumable)
        .Field("_receiverTransform", &FlyingConsumablePanelReceiver::_receiverTransform)
        .Field("_consumableTravelTime", &FlyingConsumablePanelReceiver::_consumableTravelTime);
}

} // namespace Core::Game::UI::VFX
