#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ecs/Forward.h"
#include "engine/ecs/Matcher.h"

#include <vector>

namespace engine::ecs
{

// The entities of one world that a matcher selects, in the order in which they entered. The world
// keeps it up to date on every add and remove of a component the matcher looks at, and tells the
// group's collectors about each entity that enters.
class Group
{
public:
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    [[nodiscard]] const Matcher& GetMatcher() const { return _matcher; }
    [[nodiscard]] int Count() const { return _count; }
    [[nodiscard]] bool ContainsEntity(const Entity& entity) const;

    // Replaces the buffer's content with the group's entities, so that the caller may change
    // components (and so the group) while it walks the copy.
    template <class TEntity> void GetEntities(std::vector<TEntity*>& buffer) const
    {
        buffer.resize(static_cast<std::size_t>(_count));
        TEntity** out = buffer.data();
        if (_entities.size() == static_cast<std::size_t>(_count))
        {
            // No gaps since the last compaction: a straight copy the compiler vectorises.
            for (Entity* entity : _entities)
            {
                *out++ = static_cast<TEntity*>(entity);
            }
            return;
        }
        for (Entity* entity : _entities)
        {
            if (entity != nullptr)
            {
                *out++ = static_cast<TEntity*>(entity);
            }
        }
    }

private:
    friend class Context;
    friend class Collector;

    explicit Group(Matcher matcher) : _matcher(std::move(matcher)) {}

    void HandleEntity(Entity& entity);
    void HandleEntitySilently(Entity& entity);
    bool AddSilently(Entity& entity);
    bool RemoveSilently(Entity& entity);
    void CompactIfSparse();

    Matcher _matcher;
    // Entities in order of entering; a removed entity leaves an empty place until the next
    // compaction, so that removing is cheap and keeps the order.
    std::vector<Entity*> _entities;
    // Place in _entities by entity slot, -1 when the entity is not in the group.
    std::vector<int> _positionBySlot;
    int _count = 0;
    std::vector<Collector*> _collectors;
};

} // namespace engine::ecs
