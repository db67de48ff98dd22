#pragma once

#include "game/Core/Game/Play/Configs/OrderDataItem.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class GameEntity;

namespace Core::Game::Play
{

// The registered orders of seated guests, by guest entity (compared by identity). The serving
// systems give an offer to the first matching entry they meet, so the order of enumeration
// decides which of two guests with equal orders is served: entries sit in numbered positions
// and are yielded by ascending position; a new entry takes the position vacated most recently
// (the last vacated first) and otherwise the next position never used. Without removals this
// is the order of registration.
class ActiveOrdersMap
{
public:
    using Order = std::shared_ptr<Configs::OrderDataItem>;
    using Entry = std::pair<GameEntity*, Order>;

    // Adds the guest's order; a guest that already has an entry is refused with
    // std::invalid_argument, as a second registration of one guest is a fault of the caller.
    void Add(GameEntity& guest, Order order);
    // Removes the guest's entry and answers whether there was one.
    bool Remove(const GameEntity& guest);

    [[nodiscard]] bool Contains(const GameEntity& guest) const;
    // The guest's order, or nullptr when the guest has no entry.
    [[nodiscard]] Order Find(const GameEntity& guest) const;
    [[nodiscard]] std::size_t Count() const { return _index.size(); }
    [[nodiscard]] bool Empty() const { return _index.empty(); }

    // Visits the entries in enumeration order until the visitor answers true; answers the entry
    // it stopped at, or nullptr when it visited them all.
    template <class Visitor> const Entry* FindFirst(Visitor&& visitor) const
    {
        for (const auto& slot : _slots)
        {
            if (slot.has_value() && visitor(*slot->first, slot->second))
            {
                return &*slot;
            }
        }
        return nullptr;
    }
    // The entries in enumeration order (a copy, so the caller may change the map meanwhile).
    [[nodiscard]] std::vector<Entry> Entries() const;

private:
    std::vector<std::optional<Entry>> _slots;
    // Vacated positions; the last one pushed is reused first.
    std::vector<std::size_t> _vacated;
    std::unordered_map<const GameEntity*, std::size_t> _index;
};

} // namespace Core::Game::Play
