#pragma once

#include "engine/core/Event.h"
#include "engine/ecs/Entity.h"

#include <functional>
#include <utility>

// Typed listeners of one component's added or removed events on one entity. The entity's own
// events report every component as (entity, index, IComponent&); a typed listener hears only
// its component and gets it as its own class, so no caller switches on an index and casts.
// ECS_ENTITY_EVENTS writes the listeners of one row of a component table on an entity class:
//   On<Name>Added(listener) / On<Name>Added(object, &Class::Method)
//   On<Name>Removed(listener) / On<Name>Removed(object, &Class::Method)
// each with a listener taking (EntityClass&, const Component&). They answer a ComponentListener
// that RemoveComponentListener takes off again. Destroying the entity drops its listeners, as it
// drops every listener of its events.

namespace engine::ecs
{

enum class ComponentEvent
{
    Added,
    Removed,
};

// Names one typed listener on one entity; empty once removed.
struct ComponentListener
{
    ComponentEvent Kind = ComponentEvent::Added;
    Event<Entity&, int, IComponent&>::ListenerId Id = 0;

    [[nodiscard]] explicit operator bool() const { return Id != 0; }
};

// Adds a listener of the added or removed event that runs only for the component at index.
inline ComponentListener ListenToComponent(Entity& entity, ComponentEvent kind, int index,
                                           std::function<void(Entity&, IComponent&)> listener)
{
    auto filtered = [index, listener = std::move(listener)](Entity& e, int i, IComponent& component) {
        if (i == index)
        {
            listener(e, component);
        }
    };
    auto& event = kind == ComponentEvent::Added ? entity.OnComponentAdded : entity.OnComponentRemoved;
    return {kind, event.Add(std::move(filtered))};
}

// Takes the listener off the entity's event and empties it; an empty one, or one the entity has
// already dropped, is left alone.
inline void StopListening(Entity& entity, ComponentListener& listener)
{
    if (!listener)
    {
        return;
    }
    auto& event =
        listener.Kind == ComponentEvent::Added ? entity.OnComponentAdded : entity.OnComponentRemoved;
    event.Remove(listener.Id);
    listener = {};
}

} // namespace engine::ecs

#define ECS_ENTITY_EVENT_(EntityClass, Index, Class, Method, Kind)                                           \
    engine::ecs::ComponentListener Method(std::function<void(EntityClass&, const Class&)> listener)          \
    {                                                                                                        \
        return engine::ecs::ListenToComponent(                                                               \
            *this, engine::ecs::ComponentEvent::Kind, Index,                                                 \
            [listener = std::move(listener)](engine::ecs::Entity& entity,                                    \
                                             engine::ecs::IComponent& component) {                           \
                listener(static_cast<EntityClass&>(entity), static_cast<const Class&>(component));           \
            });                                                                                              \
    }                                                                                                        \
    template <class TListener>                                                                               \
    engine::ecs::ComponentListener Method(TListener* object,                                                 \
                                          void (TListener::*method)(EntityClass&, const Class&))             \
    {                                                                                                        \
        return Method([object, method](EntityClass& entity, const Class& component) {                        \
            (object->*method)(entity, component);                                                            \
        });                                                                                                  \
    }

#define ECS_ENTITY_EVENTS(EntityClass, Index, Name, Class)                                                   \
    ECS_ENTITY_EVENT_(EntityClass, Index, Class, On##Name##Added, Added)                                     \
    ECS_ENTITY_EVENT_(EntityClass, Index, Class, On##Name##Removed, Removed)
