#pragma once

#include "engine/di/Forward.h"
#include "engine/signals/Forward.h"
#include "game/Core/Consumables/ConsumableType.h"
#include "game/Core/Profile/Forward.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Core::Consumables
{

// A store purchase to credit: its transaction, its product and what the product grants.
struct PurchaseCredit
{
    std::string TransactionId;
    std::string ProductId;
    ConsumableType Type = ConsumableType::Coin;
    int Amount = 0;
};

// What became of one purchase of CreditPurchases.
struct PurchaseCreditResult
{
    enum class Outcome
    {
        // Added to the balance, saved with its transaction.
        Credited,
        // Its transaction was credited and saved before (an earlier run, or twice in one batch).
        AlreadyCredited,
        // Not credited: an amount that is not positive, or a balance that it would carry past the
        // largest value.
        Refused,
        // Not credited: the profile could not be written.
        NotSaved,
    };
    Outcome Result = Outcome::Refused;
    // Why it was refused or not saved; empty otherwise.
    std::string Reason;

    // Whether the purchase's credit is in the saved profile, so that the store may confirm it.
    [[nodiscard]] bool IsSaved() const
    {
        return Result == Outcome::Credited || Result == Outcome::AlreadyCredited;
    }
};

// The only code that reads or changes a currency balance (apart from the profile reset). It
// refuses a change of 0, a spend beyond the balance and a credit past the largest balance,
// stores an accepted change in the profile (which writes the profile file) and announces it
// with ConsumableAmountChangedSignal.
class ConsumablesManager final
{
public:
    using Dependencies = engine::di::Deps<Profile::ProfileManager&, engine::signals::SignalBus&>;

    ConsumablesManager(Profile::ProfileManager& profileManager, engine::signals::SignalBus& signalBus);
    ConsumablesManager(const ConsumablesManager&) = delete;
    ConsumablesManager& operator=(const ConsumablesManager&) = delete;

    // Coin gives the profile's Stars, Diamond its Diamonds. Throws
    // engine::ArgumentOutOfRangeError naming "consumableType" for any other value.
    [[nodiscard]] int GetConsumableAmount(ConsumableType consumableType) const;
    // True when the change was applied.
    bool TryApplyConsumableChange(ConsumableType consumableType, int changeAmount);

    // Credits store purchases idempotently: each purchase whose transaction the profile does not
    // hold yet is added to its balance and its transaction to the profile's credited purchases,
    // all in one write of the profile, so that a balance is never saved without the record that
    // it holds the purchase. When that write fails nothing of the batch stays credited. The new
    // balances are announced once saved. Answers one result per purchase, in order.
    std::vector<PurchaseCreditResult> CreditPurchases(const std::vector<PurchaseCredit>& purchases);
    // Removes from the profile's credited purchases the transactions for which keep answers
    // false (the store has recorded them confirmed, or no longer holds them), in one write.
    void ForgetCreditedPurchases(const std::function<bool(const std::string&)>& keep);

private:
    [[nodiscard]] const std::shared_ptr<Profile::PlayerData>& PlayerData() const;
    void ChangeConsumableAmount(ConsumableType consumableType, int newAmount);

    Profile::ProfileManager& _profileManager;
    engine::signals::SignalBus& _signalBus;
};

} // namespace Core::Consumables
