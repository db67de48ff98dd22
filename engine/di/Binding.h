#pragma once

#include "engine/di/Container.h"

#include <stdexcept>
#include <type_traits>

namespace engine::di
{

// Refines the binding that Container::Bind or BindInstance has just added. The binding keeps
// its place in the binding order whatever is refined afterwards.
template <class T> class Binding
{
public:
    Binding(Container& container, std::size_t index) : _container(&container), _index(index) {}

    // Type and interfaces: exposes T, the listed interfaces and the life-cycle interfaces T
    // implements, so that the container initialises, ticks and disposes it.
    template <class... Interfaces> Binding& WithInterfaces()
    {
        ExposeInterfaces<Interfaces...>();
        return *this;
    }

    // Interfaces only: like WithInterfaces, but T itself cannot be resolved.
    template <class... Interfaces> Binding& InterfacesOnly()
    {
        ExposeInterfaces<Interfaces...>();
        auto& exposed = Record().Exposed;
        std::erase_if(exposed, [](const Container::Exposure& e) { return e.Type == typeid(T); });
        return *this;
    }

    // One shared instance (the default; an existing instance is always one).
    Binding& AsSingle()
    {
        Record().Transient = false;
        return *this;
    }

    // A new object for each injection. Objects handed out by reference live as long as the
    // container; transient bindings take part in no life-cycle step.
    Binding& AsTransient()
    {
        if (!Record().Create)
        {
            throw std::logic_error("an existing instance of " + TypeName<T>() +
                                   " cannot be bound as transient");
        }
        Record().Transient = true;
        return *this;
    }

    // Offers the binding only to the constructor or Inject method of Injectee.
    template <class Injectee> Binding& WhenInjectedInto()
    {
        Record().OnlyInto = &typeid(Injectee);
        return *this;
    }

private:
    Container::Record& Record() { return _container->RecordAt(_index); }

    template <class I> void Expose()
    {
        static_assert(std::is_base_of_v<I, T>, "a binding can expose only interfaces its class implements");
        auto& exposed = Record().Exposed;
        for (const auto& e : exposed)
        {
            if (e.Type == typeid(I))
            {
                return;
            }
        }
        exposed.push_back({typeid(I), &Container::Upcast<T, I>});
    }

    template <class... Interfaces> void ExposeInterfaces()
    {
        (Expose<Interfaces>(), ...);
        if constexpr (std::is_base_of_v<IInitializable, T>)
        {
            Expose<IInitializable>();
        }
        if constexpr (std::is_base_of_v<ITickable, T>)
        {
            Expose<ITickable>();
        }
        if constexpr (std::is_base_of_v<IDisposable, T>)
        {
            Expose<IDisposable>();
        }
    }

    Container* _container;
    std::size_t _index;
};

template <class T> Binding<T> Container::Bind()
{
    CheckInjectionDeclared<T>();
    Record record;
    record.Concrete = &typeid(T);
    record.Exposed.push_back({typeid(T), &CastTo<T>});
    record.Create = [](Container& owner) -> std::shared_ptr<void> { return Construct<T>(owner); };
    return Binding<T>(*this, AddRecord(std::move(record)));
}

template <class T> Binding<T> Container::BindInstance(std::shared_ptr<T> instance)
{
    CheckInjectionDeclared<T>();
    if (!instance)
    {
        throw std::logic_error("BindInstance of " + TypeName<T>() + " was given no object");
    }
    Record record;
    record.Concrete = &typeid(T);
    record.Exposed.push_back({typeid(T), &CastTo<T>});
    // The instance is stored as a pointer to T, whatever its dynamic type.
    record.Instance = std::shared_ptr<void>(instance, static_cast<void*>(instance.get()));
    return Binding<T>(*this, AddRecord(std::move(record)));
}

template <class T> Binding<T> Container::BindInstance(T& instance)
{
    // Not owned: an empty owner with the object's address.
    return BindInstance(std::shared_ptr<T>(std::shared_ptr<void>(), &instance));
}

} // namespace engine::di
