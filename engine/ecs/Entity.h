#pragma once

#include "engine/core/Event.h"
#include "engine/ecs/Forward.h"
#include "engine/ecs/IComponent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine::ecs
{

// An entity of one world: the components it has, in index order, and one bit per component index
// of the world telling which it has. A world has at most MAX_COMPONENTS component kinds; an entity
// keeps room only for the components it has, as most entities carry a few of the world's kinds.
// Entity objects belong to their world and are reused: after Destroy the object goes back to the
// world, which hands it out again, with a new creation index, for a later entity.
//
// Holders: code that keeps an entity across frames (collectors, reactive systems) holds it, each
// holder once. A destroyed entity that is still held is not reused until its last holder lets go.
class Entity
{
public:
    static constexpr int MAX_COMPONENTS = 64;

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
    [[nodiscard]] int TotalComponents() const { return _totalComponents; }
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
        // One unsigned comparison covers both ends of the range; no bit is set past the world's
        // component kinds.
        return static_cast<unsigned>(index) < static_cast<unsigned>(MAX_COMPONENTS) &&
               ((_present >> index) & 1U) != 0;
    }
    // Inline, as systems read components of every entity of a group each frame; a missing
    // component or an index outside the world throws rather than reading past the row.
    [[nodiscard]] IComponent& GetComponent(int index) const
    {
        if (!HasComponent(index)) [[unlikely]]
        {
            ThrowNoComponent(index);
        }
        return *_components[Position(index)];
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
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(_totalComponents)) [[unlikely]]
        {
            ThrowBadIndex(index);
        }
    }
    // Where the component of an index is, or would go, in the row: the number of components the
    // entity has below that index. The index is within MAX_COMPONENTS.
    [[nodiscard]] std::size_t Position(int index) const
    {
        return CountBits(_present & ((std::uint64_t{1} << index) - 1));
    }
    // The bits of a word counted in place: the portable build has no bit-count instruction, and
    // the library's count is a call on every read of a component.
    [[nodiscard]] static std::size_t CountBits(std::uint64_t bits)
    {
        bits -= (bits >> 1) & 0x5555555555555555U;
        bits = (bits & 0x3333333333333333U) + ((bits >> 2) & 0x3333333333333333U);
        bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0FU;
        return static_cast<std::size_t>((bits * 0x0101010101010101U) >> 56);
    }
    void CheckClass(const char* action, int index, const IComponent& component) const;
    [[noreturn]] void ThrowDestroyed(const char* action, int index) const;
    [[noreturn]] void ThrowBadIndex(int index) const;
    [[noreturn]] void ThrowNoComponent(int index) const;
    [[nodiscard]] const std::string& ComponentName(int index) const;
    [[nodiscard]] std::unique_ptr<IComponent> TakeFromPool(int index, const std::type_info& type);

    Context* _context = nullptr;
    // Bit i is set when the entity has the component of index i.
    std::uint64_t _present = 0;
    // The components the entity has, by ascending index.
    std::vector<std::unique_ptr<IComponent>> _components;
    std::vector<const void*> _holders;
    int _totalComponents = 0;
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
