/*
 * Turns currency-change signals from the bus into attempted balance changes and writes one log
 * line for each outcome. Initialize connects the handler and Dispose removes it, so signals are
 * handled only between those two calls. ConsumablesManager decides whether a change goes through;
 * a refusal ends in the log, and the sender gets no answer.
 */
#include "game/Core/Transactions/TransactionManager.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/signals/SignalBus.h"
#include "game/Core/Consumables/ConsumablesManager.h"
#include "game/Core/Signals/TransactionSignal.h"

#include <string>

namespace Core::Transactions
{

namespace
{
// {0} takes the class name, {1} the amount and {2} the currency name. The final s is fixed text,
// so it follows the name even for an amount of 1.
constexpr const char* APPLIED_FORMAT = "[{0}]: Transaction of {1} {2}s";
constexpr const char* REFUSED_FORMAT = "[{0}]: Unable to make transaction of {1} {2}s";
} // namespace

TransactionManager::TransactionManager(engine::signals::SignalBus& signalBus,
                                       Consumables::ConsumablesManager& consumablesManager)
    : _signalBus(signalBus), _consumablesManager(consumablesManager)
{
}

void TransactionManager::Initialize() { SignalsSubscribe(); }
void TransactionManager::Dispose() { SignalsUnsubscribe(); }

void TransactionManager::SignalsSubscribe()
{
    _signalBus.Subscribe(this, &TransactionManager::ProcessTransaction);
}

void TransactionManager::SignalsUnsubscribe()
{
    // Names the same object and handler as the Subscribe call, so the two must be changed
    // together.
    _signalBus.Unsubscribe(this, &TransactionManager::ProcessTransaction);
}

void TransactionManager::ProcessTransaction(const Signals::TransactionSignal& signal)
{
    const Transaction& transaction = signal.Transaction;
    // The change is tried before the text is built, because its result picks both the format and
    // the log level.
    const bool applied =
        _consumablesManager.TryApplyConsumableChange(transaction.ConsumableType, transaction.Amount);
    const std::string amount = engine::Culture::Current().FormatInt(transaction.Amount);
    const std::string name = Consumables::ConsumableTypeName(transaction.ConsumableType);
    const std::string line = engine::TextFormat::Format(applied ? APPLIED_FORMAT : REFUSED_FORMAT,
                                                        {"TransactionManager", amount, name});
    if (applied)
    {
        engine::Log::Info(line);
    }
    else
    {
        engine::Log::Warning(line);
    }
}

} // namespace Core::Transactions
