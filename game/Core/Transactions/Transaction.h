#pragma once

#include "game/Core/Consumables/ConsumableType.h"

namespace Core::Transactions
{

// One currency change: positive to credit, negative to spend. Nothing changes it once made.
class Transaction
{
public:
    Transaction(Consumables::ConsumableType consumableType, int amount)
        : ConsumableType(consumableType), Amount(amount)
    {
    }

    Consumables::ConsumableType ConsumableType;
    int Amount;
};

} // namespace Core::Transactions
