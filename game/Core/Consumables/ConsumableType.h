#pragma once

#include <cstdint>
#include <string>

namespace Core::Consumables
{

// The two currencies. The numbers are the values saved and sent in signals.
enum class ConsumableType : std::int32_t
{
    Coin = 0,
    Diamond = 1,
};

// Every currency in declaration order.
inline constexpr ConsumableType ALL_CONSUMABLE_TYPES[] = {ConsumableType::Coin, ConsumableType::Diamond};

// The declared name of a value ("Coin", "Diamond"); a value outside the enumeration is written
// as its number.
[[nodiscard]] std::string ConsumableTypeName(ConsumableType consumableType);

} // namespace Core::Consumables
