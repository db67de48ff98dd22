#pragma once

#include <string>

namespace engine::assets
{

// A reference to a template (or any asset) by its catalog address, authored as the address
// text. Loading checks that the catalog has the address; null or "" is no reference.
struct AssetReference
{
    std::string Address;

    [[nodiscard]] bool Empty() const { return Address.empty(); }
    bool operator==(const AssetReference&) const = default;
};

} // namespace engine::assets
