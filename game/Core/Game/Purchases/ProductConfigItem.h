#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "game/Core/Consumables/ConsumableType.h"
#include "game/Core/Consumables/ConsumableTypeNames.h"

#include <string>

namespace Core::Game::Purchases
{

// One currency pack the bank sells: the store product to buy and what it credits.
class ProductConfigItem
{
public:
    // The store product ID; the "id" of one product of the "IAPProductCatalog" catalog.
    std::string ID;
    // The price the bank shows after "$".
    float PriceUSD = 0.0f;
    // The currency credited when the purchase is delivered, and how much of it.
    Consumables::ConsumableType ConsumableType = Consumables::ConsumableType::Coin;
    int ConsumableAmount = 0;

    static void RegisterType(engine::assets::TypeRegistrar<ProductConfigItem>& type)
    {
        type.Field("ID", &ProductConfigItem::ID)
            .Field("PriceUSD", &ProductConfigItem::PriceUSD)
            .Field("ConsumableType", &ProductConfigItem::ConsumableType)
            .Field("ConsumableAmount", &ProductConfigItem::ConsumableAmount);
    }
};

} // namespace Core::Game::Purchases
