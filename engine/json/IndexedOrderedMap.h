#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine
{

// The member map of a JSON object that keeps its members in insertion order, so that a
// record is written in the order it declares its members. A plain list of members would have
// to scan every key on each insert, which makes reading an object of n members cost n * n;
// beyond a handful of members this map therefore also keeps a hash index from key to
// position, and reading stays linear however many members a file holds.
//
// It offers what the JSON value uses of its object type: lookup, insert-if-absent (a key that
// is inserted again keeps its first place), erase and iteration in insertion order. The
// comparator parameter is there for the JSON value's template and is not used.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class IndexedOrderedMap : public std::vector<std::pair<const Key, T>, Allocator>
{
public:
    using key_type = Key;
    using mapped_type = T;
    using Container = std::vector<std::pair<const Key, T>, Allocator>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using value_type = typename Container::value_type;
    using key_compare = std::equal_to<Key>;

    IndexedOrderedMap() = default;
    explicit IndexedOrderedMap(const Allocator& allocator) : Container(allocator) {}
    template <class It>
    IndexedOrderedMap(It first, It last, const Allocator& allocator = Allocator()) : Container(allocator)
    {
        insert(first, last);
    }
    IndexedOrderedMap(std::initializer_list<value_type> init, const Allocator& allocator = Allocator())
        : Container(allocator)
    {
        insert(init.begin(), init.end());
    }

    std::pair<iterator, bool> emplace(const key_type& key, T&& value)
    {
        if (const size_type found = IndexOf(key); found != NONE)
        {
            return {this->begin() + static_cast<std::ptrdiff_t>(found), false};
        }
        Container::emplace_back(key, std::move(value));
        Indexed(this->size() - 1);
        return {std::prev(this->end()), true};
    }

    T& operator[](const key_type& key) { return emplace(key, T{}).first->second; }
    const T& operator[](const key_type& key) const { return at(key); }

    T& at(const key_type& key)
    {
        const size_type found = IndexOf(key);
        if (found == NONE)
        {
            throw std::out_of_range("key not found");
        }
        return Container::operator[](found).second;
    }
    const T& at(const key_type& key) const
    {
        const size_type found = IndexOf(key);
        if (found == NONE)
        {
            throw std::out_of_range("key not found");
        }
        return Container::operator[](found).second;
    }

    iterator find(const key_type& key)
    {
        const size_type found = IndexOf(key);
        return found == NONE ? this->end() : this->begin() + static_cast<std::ptrdiff_t>(found);
    }
    const_iterator find(const key_type& key) const
    {
        const size_type found = IndexOf(key);
        return found == NONE ? this->end() : this->begin() + static_cast<std::ptrdiff_t>(found);
    }
    [[nodiscard]] size_type count(const key_type& key) const { return IndexOf(key) == NONE ? 0 : 1; }
    [[nodiscard]] bool contains(const key_type& key) const { return IndexOf(key) != NONE; }

    std::pair<iterator, bool> insert(value_type&& value)
    {
        return emplace(value.first, std::move(value.second));
    }
    std::pair<iterator, bool> insert(const value_type& value)
    {
        T copy = value.second;
        return emplace(value.first, std::move(copy));
    }
    template <class It> void insert(It first, It last)
    {
        for (; first != last; ++first)
        {
            insert(*first);
        }
    }

    size_type erase(const key_type& key)
    {
        const iterator found = find(key);
        if (found == this->end())
        {
            return 0;
        }
        erase(found);
        return 1;
    }
    iterator erase(iterator position) { return erase(position, std::next(position)); }
    iterator erase(iterator first, iterator last)
    {
        const auto offset = std::distance(this->begin(), first);
        const auto removed = std::distance(first, last);
        if (removed == 0)
        {
            return first;
        }
        // The keys are const, so the members after the gap cannot be assigned: each is
        // destroyed and made anew one place further forward.
        for (auto it = first; std::next(it, removed) != this->end(); ++it)
        {
            it->~value_type();
            new (&*it) value_type{std::move(*std::next(it, removed))};
        }
        for (std::ptrdiff_t i = 0; i < removed; ++i)
        {
            Container::pop_back();
        }
        Reindex();
        return this->begin() + offset;
    }

    void clear() noexcept
    {
        Container::clear();
        _slots.clear();
    }

    // Objects up to this size are searched member by member, larger ones through the index.
    static constexpr size_type INDEXED_FROM = 9;

private:
    static constexpr size_type NONE = static_cast<size_type>(-1);

    // One place of the index: a member's position and its key's hash; empty while Position is NONE.
    struct Slot
    {
        std::size_t Hash = 0;
        size_type Position = NONE;
    };

    [[nodiscard]] size_type IndexOf(const key_type& key) const
    {
        if (_slots.empty())
        {
            for (size_type i = 0; i < this->size(); ++i)
            {
                if (Container::operator[](i).first == key)
                {
                    return i;
                }
            }
            return NONE;
        }
        // Open addressing with linear probing; the table is at most half full, so a probe ends
        // at an empty place soon.
        const std::size_t hash = std::hash<Key>{}(key);
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask)
        {
            const Slot& slot = _slots[at];
            if (slot.Position == NONE)
            {
                return NONE;
            }
            if (slot.Hash == hash && Container::operator[](slot.Position).first == key)
            {
                return slot.Position;
            }
        }
    }

    // Records the member just appended at position, building the index once the map grows
    // past the size that is cheaper to search directly, and growing it to stay half empty.
    void Indexed(size_type position)
    {
        if (_slots.empty() ? this->size() >= INDEXED_FROM : this->size() * 2 > _slots.size())
        {
            Reindex();
        }
        else if (!_slots.empty())
        {
            Place(position);
        }
    }

    void Place(size_type position)
    {
        const std::size_t hash = std::hash<Key>{}(Container::operator[](position).first);
        const std::size_t mask = _slots.size() - 1;
        std::size_t at = hash & mask;
        while (_slots[at].Position != NONE)
        {
            at = (at + 1) & mask;
        }
        _slots[at] = {hash, position};
    }

    void Reindex()
    {
        _slots.clear();
        if (this->size() < INDEXED_FROM)
        {
            return;
        }
        std::size_t capacity = 16;
        while (capacity < this->size() * 4)
        {
            capacity *= 2;
        }
        _slots.assign(capacity, Slot{});
        for (size_type i = 0; i < this->size(); ++i)
        {
            Place(i);
        }
    }

    std::vector<Slot> _slots;
};

} // namespace engine
