#include "engine/assets/ComponentRegistry.h"

#include "engine/core/RunLocal.h"

namespace engine::assets
{

namespace
{
struct ComponentTypesTag;
using Types = RunRegistry<ComponentTypesTag, std::string, ComponentType>;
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

const ComponentType* ComponentRegistry::Find(const std::string& name) { return Types::Find(name); }

std::vector<std::string> ComponentRegistry::Names() { return Types::Keys(); }

void ComponentRegistry::Add(ComponentType type)
{
    std::string name = type.Name;
    Types::Set(name, std::move(type));
}

} // namespace engine::assets
