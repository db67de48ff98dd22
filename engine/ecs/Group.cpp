/*
 * Keeps a matcher's selection current as entities change. The matcher's verdict decides whether an
 * entity is appended to the list or blanked out in place, and a table by entity slot finds its
 * place without a search, so list and table must change together. Collectors hear only of a real
 * entry, not of repeats or departures.
 */
#include "engine/ecs/Group.h"

#include "engine/ecs/Collector.h"

namespace engine::ecs
{

bool Group::ContainsEntity(const Entity& entity) const
{
    const auto slot = static_cast<std::size_t>(entity._slot);
    // The final pointer comparison rejects an entity of another world that happens to have the
    // same slot number.
    return entity._slot >= 0 && slot < _positionBySlot.size() && _positionBySlot[slot] >= 0 &&
           _entities[static_cast<std::size_t>(_positionBySlot[slot])] == &entity;
}

void Group::HandleEntity(Entity& entity)
{
    if (!_matcher.Matches(entity))
    {
        RemoveSilently(entity);
        return;
    }
    if (AddSilently(entity))
    {
        // Indexed: a collector may be added while the entity is handed round.
        for (std::size_t i = 0; i < _collectors.size(); ++i)
        {
            _collectors[i]->OnEntityAdded(entity);
        }
    }
}

void Group::HandleEntitySilently(Entity& entity)
{
    if (_matcher.Matches(entity))
    {
        AddSilently(entity);
    }
    else
    {
        RemoveSilently(entity);
    }
}

bool Group::AddSilently(Entity& entity)
{
    const auto slot = static_cast<std::size_t>(entity._slot);
    if (slot >= _positionBySlot.size())
    {
        _positionBySlot.resize(slot + 1, -1);
    }
    if (_positionBySlot[slot] >= 0)
    {
        return false;
    }
    // Must run before the new position is taken, since compaction moves the end of the list.
    CompactIfSparse();
    _positionBySlot[slot] = static_cast<int>(_entities.size());
    _entities.push_back(&entity);
    ++_count;
    return true;
}

bool Group::RemoveSilently(Entity& entity)
{
    const auto slot = static_cast<std::size_t>(entity._slot);
    if (slot >= _positionBySlot.size() || _positionBySlot[slot] < 0)
    {
        return false;
    }
    _entities[static_cast<std::size_t>(_positionBySlot[slot])] = nullptr;
    _positionBySlot[slot] = -1;
    --_count;
    if (_count == 0)
    {
        _entities.clear();
    }
    return true;
}

void Group::CompactIfSparse()
{
    const auto holes = _entities.size() - static_cast<std::size_t>(_count);
    // With 40 gaps, 30 entities lead to compaction but 50 do not.
    if (holes < 32 || holes < static_cast<std::size_t>(_count))
    {
        return;
    }
    std::size_t kept = 0;
    for (Entity* entity : _entities)
    {
        if (entity != nullptr)
        {
            _positionBySlot[static_cast<std::size_t>(entity->_slot)] = static_cast<int>(kept);
            // kept never overtakes the place being read, so compacting within the same list loses
            // nothing.
            _entities[kept++] = entity;
        }
    }
    _entities.resize(kept);
}

} // namespace engine::ecs
