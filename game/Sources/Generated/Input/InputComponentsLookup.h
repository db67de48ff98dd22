#pragma once

#include <string>
#include <typeindex>
#include <vector>

// The component table of the Input world, which has no components.
class InputComponentsLookup
{
public:
    static constexpr int TotalComponents = 0;

    [[nodiscard]] static const std::vector<std::string>& componentNames();
    [[nodiscard]] static const std::vector<std::type_index>& componentTypes();
};
