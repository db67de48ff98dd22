#include "game/Core/Consumables/ConsumablesManager.h"

#include "engine/core/Exceptions.h"
#include "engine/signals/SignalBus.h"
#include "game/Core/Profile/ProfileManager.h"
#include "game/Core/Signals/ConsumableAmountChangedSignal.h"

#include <cstdint>
#include <limits>

namespace Core::Consumables
{

namespace
{
[[noreturn]] void ThrowOutOfRange(ConsumableType consumableType)
{
    throw engine::ArgumentOutOfRangeError("consumableType", ConsumableTypeName(consumableType));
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
