/*
 * Finds the first catalog entry with an id; the pointer holds only while products is unchanged.
 */
#include "engine/sdk/store/ProductCatalog.h"

namespace engine::sdk::store
{

const ProductCatalogItem* ProductCatalog::Find(const std::string& productId) const
{
    for (const auto& item : products)
    {
        if (item.id == productId)
        {
            return &item;
        }
    }
    return nullptr;
}

} // namespace engine::sdk::store
