/*
 * Supplies the empty name and type lists that agree with the Input world's component count of 0.
 */
#include "game/Sources/Generated/Input/InputComponentsLookup.h"

const std::vector<std::string>& InputComponentsLookup::componentNames()
{
    static const std::vector<std::string> names;
    return names;
}

const std::vector<std::type_index>& InputComponentsLookup::componentTypes()
{
    static const std::vector<std::type_index> types;
    return types;
}
