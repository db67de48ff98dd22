#include "game/Core/Consumables/ConsumablesManager.h"

#include "engine/core/Exceptions.h"
#include "engine/signals/SignalBus.h"
#include "game/Common/JsonDataManager.h"
#include "game/Core/Profile/ProfileManager.h"
#include "game/Core/Signals/ConsumableAmountChangedSignal.h"

#include <cstdint>
#include <limits>
#include <unordered_set>

namespace Core::Consumables
{

namespace
{
[[noreturn]] void ThrowOutOfRange(ConsumableType consumableType)
{
    throw engine::ArgumentOutOfRangeError("consumableType", ConsumableTypeName(consumableType));
}

// The balance of a currency in a profile, for reading and writing.
int& BalanceOf(int& stars, int& diamonds, ConsumableType consumableType)
{
    switch (consumableType)
    {
    case ConsumableType::Coin:
        return stars;
    case ConsumableType::Diamond:
        return diamonds;
    }
    ThrowOutOfRange(consumableType);
}
} // namespace

ConsumablesManager::ConsumablesManager(Profile::ProfileManager& profileManager,
                                       engine::signals::SignalBus& signalBus)
    : _profileManager(profileManager), _signalBus(signalBus)
{
}

const std::shared_ptr<Profile::PlayerData>& ConsumablesManager::PlayerData() const
{
    return _profileManager.ProfileData();
}

int ConsumablesManager::GetConsumableAmount(ConsumableType consumableType) const
{
    switch (consumableType)
    {
    case ConsumableType::Coin:
        return PlayerData()->Stars();
    case ConsumableType::Diamond:
        return PlayerData()->Diamonds();
    }
    ThrowOutOfRange(consumableType);
}

bool ConsumablesManager::TryApplyConsumableChange(ConsumableType consumableType, int changeAmount)
{
    if (changeAmount == 0)
    {
        return false;
    }
    // Computed wide: a credit that would carry the balance past the largest 32-bit value is
    // refused like a change of 0 instead of wrapping round to a negative balance.
    const std::int64_t newAmount = std::int64_t{GetConsumableAmount(consumableType)} + changeAmount;
    if (changeAmount < 0 && newAmount < 0)
    {
        return false;
    }
    if (newAmount > std::numeric_limits<int>::max())
    {
        return false;
    }
    ChangeConsumableAmount(consumableType, static_cast<int>(newAmount));
    return true;
}

std::vector<PurchaseCreditResult>
ConsumablesManager::CreditPurchases(const std::vector<PurchaseCredit>& purchases)
{
    using Outcome = PurchaseCreditResult::Outcome;
    Profile::PlayerData& profile = *PlayerData();
    const int oldStars = profile.Stars();
    const int oldDiamonds = profile.Diamonds();
    int stars = oldStars;
    int diamonds = oldDiamonds;
    // A set, so that a long list of purchases handed in at once is credited in linear time.
    std::unordered_set<std::string> credited(profile.CreditedPurchases().begin(),
                                             profile.CreditedPurchases().end());
    std::vector<PurchaseCreditResult> results(purchases.size());
    std::vector<std::string> added;
    for (std::size_t i = 0; i < purchases.size(); ++i)
    {
        const PurchaseCredit& purchase = purchases[i];
        if (credited.contains(purchase.TransactionId))
        {
            results[i].Result = Outcome::AlreadyCredited;
            continue;
        }
        int& balance = BalanceOf(stars, diamonds, purchase.Type);
        const std::int64_t newAmount = std::int64_t{balance} + purchase.Amount;
        if (purchase.Amount == 0)
        {
            // Nothing to add and nothing to save: the store may confirm it.
            results[i].Result = Outcome::Credited;
            continue;
        }
        if (purchase.Amount < 0)
        {
            results[i].Reason = "its amount " + std::to_string(purchase.Amount) + " is below 0";
            continue;
        }
        if (newAmount > std::numeric_limits<int>::max())
        {
            results[i].Reason = "the " + std::string(ConsumableTypeName(purchase.Type)) + " balance " +
                                std::to_string(balance) + " plus " + std::to_string(purchase.Amount) +
                                " would pass the largest balance, " +
                                std::to_string(std::numeric_limits<int>::max());
            continue;
        }
        balance = static_cast<int>(newAmount);
        credited.insert(purchase.TransactionId);
        added.push_back(purchase.TransactionId);
        results[i].Result = Outcome::Credited;
    }
    if (added.empty())
    {
        return results;
    }
    const bool saved = _profileManager.SaveTogether([&](Profile::PlayerData& data) {
        data.SetStars(stars);
        data.SetDiamonds(diamonds);
        for (const std::string& id : added)
        {
            data.AddCreditedPurchase(id);
        }
    });
    if (!saved)
    {
        // The file keeps the balances without these purchases, so the store must hand them in
        // again; the values in memory go back to what the file holds.
        const std::unordered_set<std::string> undone(added.begin(), added.end());
        _profileManager.ChangeUnsaved([&](Profile::PlayerData& data) {
            data.SetStars(oldStars);
            data.SetDiamonds(oldDiamonds);
            data.RemoveCreditedPurchases([&undone](const std::string& id) { return !undone.contains(id); });
        });
        const std::string reason = "the profile " +
                                   Common::JsonDataManager::FullPath(profile.SavingsFilePath()) +
                                   " could not be written";
        for (auto& result : results)
        {
            if (result.Result == Outcome::Credited)
            {
                result = {Outcome::NotSaved, reason};
            }
        }
        return results;
    }
    // Announced per purchase, as a single change would be, with the balance it reached.
    int announcedStars = oldStars;
    int announcedDiamonds = oldDiamonds;
    for (std::size_t i = 0; i < purchases.size(); ++i)
    {
        if (results[i].Result == Outcome::Credited && purchases[i].Amount != 0)
        {
            int& balance = BalanceOf(announcedStars, announcedDiamonds, purchases[i].Type);
            balance += purchases[i].Amount;
            _signalBus.TryFire(Signals::ConsumableAmountChangedSignal(purchases[i].Type, balance));
        }
    }
    return results;
}

void ConsumablesManager::ForgetCreditedPurchases(const std::function<bool(const std::string&)>& keep)
{
    // Removing is itself a change of the profile, written at once by the profile service.
    PlayerData()->RemoveCreditedPurchases(keep);
}

void ConsumablesManager::ChangeConsumableAmount(ConsumableType consumableType, int newAmount)
{
    switch (consumableType)
    {
    case ConsumableType::Diamond:
        PlayerData()->SetDiamonds(newAmount);
        break;
    case ConsumableType::Coin:
        PlayerData()->SetStars(newAmount);
        break;
    default:
        ThrowOutOfRange(consumableType);
    }
    _signalBus.TryFire(Signals::ConsumableAmountChangedSignal(consumableType, newAmount));
}

} // namespace Core::Consumables
