#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "game/Core/Game/Purchases/ProductConfigItem.h"

#include <string>
#include <utility>
#include <vector>

namespace Core::Game::Purchases
{

// The authored currency packs of the store, in the order of the bank's rows.
class ProductsConfig
{
public:
    ProductsConfig() = default;
    explicit ProductsConfig(std::vector<ProductConfigItem> items) : _items(std::move(items)) {}

    [[nodiscard]] const std::vector<ProductConfigItem>& Items() const { return _items; }
    // The first pack that buys the store product productId, or nullptr.
    [[nodiscard]] const ProductConfigItem* FindItem(const std::string& productId) const
    {
        for (const auto& item : _items)
        {
            if (item.ID == productId)
            {
                return &item;
            }
        }
        return nullptr;
    }

    static void RegisterType(engine::assets::TypeRegistrar<ProductsConfig>& type)
    {
        type.Field("Items", &ProductsConfig::_items);
    }

private:
    std::vector<ProductConfigItem> _items;
};

} // namespace Core::Game::Purchases
