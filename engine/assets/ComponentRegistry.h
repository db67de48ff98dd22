#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/InjectionCheck.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::assets
{

// What the loader knows of one component type: how to add it to an object, how to recognise
// it, its authored fields and its bindable methods.
struct ComponentType
{
    std::string Name;
    std::function<Component&(GameObject&)> Add; // empty for abstract types
    std::function<void*(Component&)> Cast;      // nullptr when the component is not of this type
    std::vector<FieldEntry> Fields;
    std::vector<MethodEntry> Methods;

    [[nodiscard]] const MethodEntry* FindMethod(const std::string& name) const;
};

// The component types that scene and template files may name. A component type is registered
// once, under the name files use for it (normally its class name), before anything is loaded:
//
//   engine::assets::ComponentRegistry::Register<ScoreView>("ScoreView");
//
// The fields come from the type's static RegisterType(TypeRegistrar<T>&), when it has one; a
// type without it is a component without authored fields. Registering a name again replaces
// the earlier entry, so an installer may run more than once.
//
// Types registered before any runtime exists are known to every runtime; types registered while
// a runtime runs are known to that runtime only (see RunRegistry), so a test's own types never
// reach the next test.
class ComponentRegistry
{
public:
    template <class T> static void Register(const std::string& name)
    {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered by name");
        CheckInjectionDeclared<T>();
        ComponentType type;
        type.Name = name;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        {
            type.Add = [](GameObject& object) -> Component& { return object.AddComponent<T>(); };
        }
        type.Cast = [](Component& component) -> void* { return dynamic_cast<T*>(&component); };
        if constexpr (RegisteredType<T>)
        {
            TypeRegistrar<T> registrar;
            T::RegisterType(registrar);
            type.Fields = registrar.Fields();
            type.Methods = registrar.Methods();
        }
        Add(std::move(type));
    }

    [[nodiscard]] static const ComponentType* Find(const std::string& name);
    [[nodiscard]] static std::vector<std::string> Names();

private:
    static void Add(ComponentType type);
};

} // namespace engine::assets
