#pragma once

// The product catalog of the sandbox store: the text resource an app ships to say which store
// products it sells. It is read with the engine's JSON record reader (engine::RecordFromJson);
// members the reader does not know are ignored.
//
//     { "products": [ { "id": "coins_small", "type": 0, "priceText": "$0.99", "currencyCode": "USD" } ] }
//
// Supported: "id", "type" (0 consumable, 1 non-consumable, 2 subscription) and, for the sandbox
// store's own listing, "priceText", "currencyCode" and "available" (true when absent).
// Left out: descriptions, translations, payouts and per-store identifiers of a full catalog.

#include "engine/json/JsonRecord.h"
#include "engine/sdk/store/StoreTypes.h"

#include <string>
#include <tuple>
#include <vector>

namespace engine::sdk::store
{

struct ProductCatalogItem
{
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string priceText;
    std::string currencyCode;
    bool available = true;

    static auto JsonMembers()
    {
        return std::tuple{JsonMember("id", &ProductCatalogItem::id),
                          JsonMember("type", &ProductCatalogItem::type),
                          JsonMember("priceText", &ProductCatalogItem::priceText),
                          JsonMember("currencyCode", &ProductCatalogItem::currencyCode),
                          JsonMember("available", &ProductCatalogItem::available)};
    }
};

struct ProductCatalog
{
    std::vector<ProductCatalogItem> products;

    [[nodiscard]] const std::vector<ProductCatalogItem>& AllProducts() const { return products; }
    // The entry with this id, or nullptr.
    [[nodiscard]] const ProductCatalogItem* Find(const std::string& productId) const;

    static auto JsonMembers() { return std::tuple{JsonMember("products", &ProductCatalog::products)}; }
};

} // namespace engine::sdk::store
