#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Event.h"

#include <functional>
#include <vector>

namespace engine::ui
{

// The event of a widget (a button's click, a slider's change). It has two kinds of listeners:
// those bound in the template (persistent: a component's public method named in the file) and
// those added in code (the Event<> base: Add/Remove, or AddListener/RemoveListener).
// RemoveAllListeners removes the ones added in code only; the template's bindings stay.
// Invoke runs the persistent listeners first, then the others, each in the order added.
template <class... Args> class UiEvent : public Event<Args...>
{
public:
    using ListenerId = typename Event<Args...>::ListenerId;

    ListenerId AddListener(std::function<void(Args...)> listener) { return this->Add(std::move(listener)); }
    template <class T> ListenerId AddListener(T* object, void (T::*method)(Args...))
    {
        return this->Add(object, method);
    }
    void RemoveListener(ListenerId id) { this->Remove(id); }
    template <class T> void RemoveListener(T* object, void (T::*method)(Args...))
    {
        this->Remove(object, method);
    }
    void RemoveAllListeners() { this->Clear(); }

    void AddPersistentListener(std::function<void(Args...)> listener)
    {
        _persistent.push_back(std::move(listener));
    }
    [[nodiscard]] std::size_t PersistentCount() const { return _persistent.size(); }
    // Listeners of both kinds.
    [[nodiscard]] std::size_t ListenerCount() const { return _persistent.size() + this->Count(); }

    void Invoke(Args... args) const
    {
        const auto persistent = _persistent;
        for (const auto& listener : persistent)
        {
            listener(args...);
        }
        this->Raise(args...);
    }

private:
    std::vector<std::function<void(Args...)>> _persistent;
};

} // namespace engine::ui

namespace engine::assets
{

// A widget event is authored as a list of bindings to public methods without arguments that
// the target's component type registered with TypeRegistrar::Method:
//   "OnClick": [ { "target": "Menu", "component": "MenuPanel", "method": "PlayClickSound" } ]
template <class... Args> struct FieldCodec<ui::UiEvent<Args...>>
{
    static void Read(const nlohmann::json& value, ui::UiEvent<Args...>& out, ReadContext& context)
    {
        if (!value.is_array())
        {
            context.Fail("must be a list of {\"target\", \"component\", \"method\"} bindings");
        }
        for (std::size_t i = 0; i < value.size(); ++i)
        {
            auto guard = context.Enter(i);
            out.AddPersistentListener(Bind(value[i], context));
        }
    }

private:
    static std::function<void(Args...)> Bind(const nlohmann::json& binding, ReadContext& context)
    {
        if (!binding.is_object() || !binding.contains("target") || !binding.contains("component") ||
            !binding.contains("method"))
        {
            context.Fail("a binding needs \"target\" (object path), \"component\" (type) and \"method\"");
        }
        std::string target;
        std::string componentName;
        std::string methodName;
        {
            auto guard = context.Enter("target");
            ReadValue(binding["target"], target, context);
        }
        {
            auto guard = context.Enter("component");
            ReadValue(binding["component"], componentName, context);
        }
        auto methodGuard = context.Enter("method");
        ReadValue(binding["method"], methodName, context);
        GameObject& object = context.ObjectAt(target);
        const ComponentType* type = ComponentRegistry::Find(componentName);
        if (type == nullptr)
        {
            context.Fail("unknown component type '" + componentName + "'");
        }
        Component* component = nullptr;
        for (const auto& c : object.Components())
        {
            if (type->Cast(*c) != nullptr)
            {
                component = c.get();
                break;
            }
        }
        if (component == nullptr)
        {
            context.Fail("the object '" + target + "' has no " + componentName + " component");
        }
        const MethodEntry* method = type->FindMethod(methodName);
        if (method == nullptr)
        {
            std::string known;
            for (const auto& m : type->Methods)
            {
                known += (known.empty() ? "" : ", ") + m.Name;
            }
            context.Fail("'" + methodName + "' is not a bindable method of " + componentName +
                         " (bindable: " + (known.empty() ? std::string("none") : known) + ")");
        }
        Handle<Component> handle(component);
        auto cast = type->Cast;
        auto call = method->Call;
        return [handle, cast, call](Args...) {
            if (Component* live = handle.Get())
            {
                call(cast(*live));
            }
        };
    }
};

} // namespace engine::assets
