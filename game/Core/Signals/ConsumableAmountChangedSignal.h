#pragma once

#include "game/Core/Consumables/ConsumableType.h"

namespace Core::Signals
{

// A currency balance after an applied change.
class ConsumableAmountChangedSignal
{
public:
    ConsumableAmountChangedSignal(Consumables::ConsumableType consumableType, int newAmount)
        : ConsumableType(consumableType), NewAmount(newAmount)
    {
    }

    Consumables::ConsumableType ConsumableType;
    int NewAmount;
};

} // namespace Core::Signals
