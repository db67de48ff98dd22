#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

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

namespace engine::assets
{
template <class E> struct EnumNames;
}

// Authored files name the ingredients ("Espresso"); a number is read as the value. The names
// stand beside the enum so that every reader of it knows them.
template <> struct engine::assets::EnumNames<Core::Game::Play::Configs::IngredientType>
{
    using T = Core::Game::Play::Configs::IngredientType;
    static constexpr std::pair<std::string_view, T> Values[] = {{"Cup", T::Cup},
                                                                {"Espresso", T::Espresso},
                                                                {"MilkCow", T::MilkCow},
                                                                {"MilkPlant", T::MilkPlant},
                                                                {"SyrupCaramel", T::SyrupCaramel},
                                                                {"SyrupVanilla", T::SyrupVanilla},
                                                                {"Croissant", T::Croissant},
                                                                {"Cake", T::Cake}};
};
