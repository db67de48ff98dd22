/*
 * Keeps orders in numbered slots, with an index from guest to slot for lookup and a stack of
 * vacated slots for reuse. Add and Remove must change all three together, so that the index points
 * only at filled slots.
 */
#include "game/Core/Game/Play/ActiveOrdersMap.h"

#include <stdexcept>

namespace Core::Game::Play
{

void ActiveOrdersMap::Add(GameEntity& guest, Order order)
{
    if (_index.contains(&guest))
    {
        throw std::invalid_argument("an order is already registered for this guest entity");
    }
    std::size_t position = _slots.size();
    if (!_vacated.empty())
    {
        // With guests in slots 0, 1 and 2, removing 0 and then 2 makes the next guest take 2 and
        // the one after it 0.
        position = _vacated.back();
        _vacated.pop_back();
        _slots[position] = Entry{&guest, std::move(order)};
    }
    else
    {
        _slots.emplace_back(Entry{&guest, std::move(order)});
    }
    _index.emplace(&guest, position);
}

bool ActiveOrdersMap::Remove(const GameEntity& guest)
{
    const auto found = _index.find(&guest);
    if (found == _index.end())
    {
        return false;
    }
    _slots[found->second].reset();
    _vacated.push_back(found->second);
    _index.erase(found);
    return true;
}

bool ActiveOrdersMap::Contains(const GameEntity& guest) const { return _index.contains(&guest); }

ActiveOrdersMap::Order ActiveOrdersMap::Find(const GameEntity& guest) const
{
    // A null order that was registered also yields nullptr; Contains tells the two cases apart.
    const auto found = _index.find(&guest);
    return found == _index.end() ? nullptr : _slots[found->second]->second;
}

std::vector<ActiveOrdersMap::Entry> ActiveOrdersMap::Entries() const
{
    std::vector<Entry> entries;
    entries.reserve(_index.size());
    for (const auto& slot : _slots)
    {
        if (slot.has_value())
        {
            entries.push_back(*slot);
        }
    }
    return entries;
}

} // namespace Core::Game::Play
