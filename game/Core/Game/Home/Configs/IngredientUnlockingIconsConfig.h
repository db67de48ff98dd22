#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "game/Core/Game/Home/Configs/IngredientUnlockingIconsConfigItem.h"

#include <vector>

namespace Core::Game::Home::Configs
{

// The authored table of unlock icons: a row for the ingredient of every producer that can be
// the next to unlock.
class IngredientUnlockingIconsConfig
{
public:
    IngredientUnlockingIconsConfig() = default;
    explicit IngredientUnlockingIconsConfig(std::vector<IngredientUnlockingIconsConfigItem> items)
        : _items(std::move(items))
    {
    }

    // The icon of the first row of this type. Throws engine::InvalidOperationError when no row
    // has it.
    [[nodiscard]] const engine::ui::Sprite& GetIcon(Play::Configs::IngredientType type) const;

    [[nodiscard]] const std::vector<IngredientUnlockingIconsConfigItem>& Items() const { return _items; }

    static void RegisterType(engine::assets::TypeRegistrar<IngredientUnlockingIconsConfig>& type)
    {
        type.Field("_items", &IngredientUnlockingIconsConfig::_items);
    }

private:
    std::vector<IngredientUnlockingIconsConfigItem> _items;
};

} // namespace Core::Game::Home::Configs
