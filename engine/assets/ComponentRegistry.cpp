#include "engine/assets/ComponentRegistry.h"

namespace engine::assets
{

namespace
{
std::map<std::string, ComponentType>& Types()
{
    static std::map<std::string, ComponentType> types;
    return types;
}
} // namespace

const MethodEntry* ComponentType::FindMethod(const std::string& name) const
{
    for (const auto& method : Methods)
    {
        if (method.Name == name)
        {
            return &method;
        }
    }
    return nullptr;
}

const ComponentType* ComponentRegistry::Find(const std::string& name)
{
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, type] : Types())
    {
        names.push_back(name);
    }
    return names;
}

void ComponentRegistry::Add(ComponentType type)
{
    std::string name = type.Name;
    Types()[name] = std::move(type);
}

} // namespace engine::assets
