/*
 * Maps a currency to its name through a switch.
 */
#include "game/Core/Consumables/ConsumableType.h"

namespace Core::Consumables
{

std::string ConsumableTypeName(ConsumableType consumableType)
{
    switch (consumableType)
    {
    case ConsumableType::Coin:
        return "Coin";
    case ConsumableType::Diamond:
        return "Diamond";
    }
    // Reached only by values without a case: 2 gives "2".
    return std::to_string(static_cast<std::int32_t>(consumableType));
}

} // namespace Core::Consumables
