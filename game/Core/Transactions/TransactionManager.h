/*
 * Declares the listener between the signal bus and the currency balances. It keeps no balance or
 * history of its own, only references to the two services it is built with, so both must outlive
 * it.
 */
#pragma once

#include "engine/di/Forward.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/Forward.h"
#include "game/Core/Consumables/Forward.h"
#include "game/Core/Signals/Forward.h"
#include "game/Core/Signals/ISignalListener.h"

namespace Core::Transactions
{

// The signal-driven door to the balances: applies every TransactionSignal through
// ConsumablesManager and logs whether it was applied.
class TransactionManager final : public engine::di::IInitializable,
                                 public engine::di::IDisposable,
                                 public Signals::ISignalListener
{
public:
    using Dependencies = engine::di::Deps<engine::signals::SignalBus&, Consumables::ConsumablesManager&>;

    TransactionManager(engine::signals::SignalBus& signalBus,
                       Consumables::ConsumablesManager& consumablesManager);
    // Subscribing hands the bus this object's address, so a copy would not be the subscribed
    // object.
    TransactionManager(const TransactionManager&) = delete;
    TransactionManager& operator=(const TransactionManager&) = delete;

    void Initialize() override;
    // Ends the subscription; nothing else in the class does, so it has to run before the object is
    // destroyed.
    void Dispose() override;
    void SignalsSubscribe() override;
    void SignalsUnsubscribe() override;

private:
    void ProcessTransaction(const Signals::TransactionSignal& signal);

    engine::signals::SignalBus& _signalBus;
    Consumables::ConsumablesManager& _consumablesManager;
};

} // namespace Core::Transactions
