#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "engine/signals/Forward.h"
#include "game/Core/Signals/ISignalListener.h"
#include "game/Core/Signals/SpawnFlyingConsumableSignal.h"
#include <memory>

namespace Core::Game::UI::VFX
{

// Answers every SpawnFlyingConsumableSignal with a burst of ten coins that fly from the signal's
// starting point to the receiver's target. It subscribes once, when it starts, and
// unsubscribes for good when it is disabled.
class FlyingConsumablePanelReceiver : public engine::Component, public Signals::ISignalListener
{
public:
    static constexpr int COINS_PER_SIGNAL = 10;
    static constexpr int OFFSET_MIN = -40;
    static constexpr int OFFSET_MAX_EXCLUSIVE = 40;

    // Set by the play HUD's presenter while it sets up its view, before this component starts.
    // The receiver does not keep the scene's bus alive: when the bus has ended first (the end
    // of the scene), there is nothing left to unsubscribe from.
    [[nodiscard]] std::shared_ptr<engine::signals::SignalBus> SignalBus() const { return _signalBus.lock(); }
    void SetSignalBus(const std::shared_ptr<engine::signals::SignalBus>& signalBus)
    {
        _signalBus = signalBus;
    }

    void SignalsSubscribe() override;
    void SignalsUnsubscribe() override;

    void LaunchFlyingConsumable(const Signals::SpawnFlyingConsumableSignal& signal);

    static void RegisterType(engine::assets::TypeRegistrar<FlyingConsumablePanelReceiver>& type);

protected:
    void Start() override;
    void OnDisable() override;

private:
    std::weak_ptr<engine::signals::SignalBus> _signalBus;
    engine::assets::AssetReference _flyingConsumable;
    engine::Handle<engine::GameObject> _receiverTransform;
    float _consumableTravelTime = 0.0f;
};

} // namespace Core::Game::UI::VFX
