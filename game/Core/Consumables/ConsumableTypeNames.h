#pragma once

#include "engine/assets/FieldCodec.h"
#include "game/Core/Consumables/ConsumableType.h"

#include <string_view>
#include <utility>

// Authored assets name their currency ("Diamond"); a number is read as the value.
template <> struct engine::assets::EnumNames<Core::Consumables::ConsumableType>
{
    using T = Core::Consumables::ConsumableType;
    static constexpr std::pair<std::string_view, T> Values[] = {{"Coin", T::Coin}, {"Diamond", T::Diamond}};
};
