#pragma once

#include "game/Core/Game/Play/Configs/OrderDataItem.h"

#include <string>

namespace Core::Game::Play::Configs
{

// The ingredient's name as authored files write it ("Espresso"), or its number when it has none.
[[nodiscard]] inline std::string ToString(IngredientType type)
{
    for (const auto& [name, value] : engine::assets::EnumNames<IngredientType>::Values)
    {
        if (value == type)
        {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace Core::Game::Play::Configs
