#pragma once

#include "engine/di/Forward.h"
#include "engine/signals/Forward.h"
#include "game/Core/Consumables/ConsumableType.h"
#include "game/Core/Profile/Forward.h"

#include <memory>

namespace Core::Consumables
{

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

private:
    [[nodiscard]] const std::shared_ptr<Profile::PlayerData>& PlayerData() const;
    void ChangeConsumableAmount(ConsumableType consumableType, int newAmount);

    Profile::ProfileManager& _profileManager;
    engine::signals::SignalBus& _signalBus;
};

} // namespace Core::Consumables
