#pragma once

#include <cstdint>

namespace Core::Game::Play::Configs
{

// The eight ingredients. The numbers are the values saved in the location file.
enum class IngredientType : std::int32_t
{
    Cup = 0,
    Espresso = 1,
    MilkCow = 2,
    MilkPlant = 3,
    SyrupCaramel = 4,
    SyrupVanilla = 5,
    Croissant = 6,
    Cake = 7,
};

} // namespace Core::Game::Play::Configs
