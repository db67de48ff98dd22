#pragma once

#include <string>
#include <typeindex>
#include <vector>

namespace engine::ecs
{

// The description of a world: its name and, per component index, the component's name and class.
// Error messages use the names; the classes guard the component pools against mixing types.
struct ContextInfo
{
    std::string Name;
    std::vector<std::string> ComponentNames;
    std::vector<std::type_index> ComponentTypes;
};

} // namespace engine::ecs
