#pragma once

#include "game/Core/Transactions/Transaction.h"

#include <utility>

namespace Core::Signals
{

// One currency change to apply.
class TransactionSignal
{
public:
    explicit TransactionSignal(Transactions::Transaction transaction) : Transaction(std::move(transaction)) {}

    Transactions::Transaction Transaction;
};

} // namespace Core::Signals
