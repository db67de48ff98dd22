#pragma once

#include "engine/core/Event.h"
#include "engine/ecs/Forward.h"
#include "engine/ecs/IComponent.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine::ecs
{

// An entity of one world: a fixed row of component slots, one per component index of the world.
// Entity objects belong to their world and are reused: after Destroy the object goes back to the
// world, which hands it out again, with a new creation index, for a later entity.
//
// Holders: code that keeps an entity across frames (collectors, reactive systems) holds it, each
// holder once. A destroyed entity that is still held is not reused until its last holder lets go.
class Entity
{
public:
    Entity() = default;
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Raised after the world has updated its groups: (entity, index, added component).
    Event<Entity&, int, IComponent&> OnComponentAdded;
    // Raised after the groups were updated and before the component goes back to its pool,
    // so its fields still hold their values: (entity, index, removed component).
    Event<Entity&, int, IComponent&> OnComponentRemoved;
    // Raised when a present component is replaced, before the previous one goes back to its
    // pool: (entity, index, previous component, new component).
    Event<Entity&, int, IComponent&, IComponent&> OnComponentReplaced;

    [[nodiscard]] int CreationIndex() const { return _creationIndex; }
    // False once the entity was destroyed, until the object is reused for a new entity.
    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    [[nodiscard]] int TotalComponents() const { return static_cast<int>(_components.size()); }
    [[nodiscard]] Context& Owner() const { return *_context; }

    // A component object for this index: the top of the world's pool for the index when it has
    // one (still holding the values of its last use), otherwise a new object.
    template <class T> [[nodiscard]] std::unique_ptr<T> CreateComponent(int index);

    void AddComponent(int index, std::unique_ptr<IComponent> component);
    // Replaces the present component, or adds this one when the index is empty.
    void ReplaceComponent(int index, std::unique_ptr<IComponent> component);
    void RemoveComponent(int index);
    void RemoveAllComponents();

    [[nodiscard]] bool HasComponent(int index) const
    {
        // One unsigned comparison covers both ends of the range.
        return static_cast<std::size_t>(index) < _components.size() &&
               _components[static_cast<std::size_t>(index)] != nullptr;
    }
    // Inline, as systems read components of every entity of a group each frame; a missing
    // component or an index outside the world throws rather than reading past the row.
    [[nodiscard]] IComponent& GetComponent(int index) const
    {
        if (!HasComponent(index)) [[unlikely]]
        {
            ThrowNoComponent(index);
        }
        return *_components[static_cast<std::size_t>(index)];
    }
    template <class T> [[nodiscard]] T& GetComponent(int index) const
    {
        return static_cast<T&>(GetComponent(index));
    }

    // Removes every component (raising the removed events), drops every listener of the three
    // events and hands the object back to its world.
    void Destroy();

    void Retain(const void* holder);
    void Release(const void* holder);
    [[nodiscard]] int RetainCount() const { return static_cast<int>(_holders.size()); }
    [[nodiscard]] bool IsHeldBy(const void* holder) const;

    // "entity 3 of world 'Game'", for messages.
    [[nodiscard]] std::string Describe() const;

private:
    friend class Context;
    friend class Group;

    void Initialize(Context& owner, int slot, int creationIndex);
    // The checks are inline and their messages out of line, as every add, replace and remove
    // passes them.
    void CheckEnabled(const char* action, int index) const
    {
        if (!_isEnabled) [[unlikely]]
        {
            ThrowDestroyed(action, index);
        }
    }
    void CheckIndex(int index) const
    {
        if (static_cast<std::size_t>(index) >= _components.size()) [[unlikely]]
        {
            ThrowBadIndex(index);
        }
    }
    void CheckClass(const char* action, int index, const IComponent& component) const;
    [[noreturn]] void ThrowDestroyed(const char* action, int index) const;
    [[noreturn]] void ThrowBadIndex(int index) const;
    [[noreturn]] void ThrowNoComponent(int index) const;
    [[nodiscard]] const std::string& ComponentName(int index) const;
    [[nodiscard]] std::unique_ptr<IComponent> TakeFromPool(int index, const std::type_info& type);

    Context* _context = nullptr;
    std::vector<std::unique_ptr<IComponent>> _components;
    std::vector<const void*> _holders;
    int _slot = -1;
    int _creationIndex = -1;
    bool _isEnabled = false;
    bool _isDestroying = false;
};

template <class T> std::unique_ptr<T> Entity::CreateComponent(int index)
{
    std::unique_ptr<IComponent> pooled = TakeFromPool(index, typeid(T));
    if (pooled != nullptr)
    {
        return std::unique_ptr<T>(static_cast<T*>(pooled.release()));
    }
    return std::make_unique<T>();
}

} // namespace engine::ecs
