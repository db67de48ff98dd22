/*
 * Changes an entity's components while keeping the row of objects, the presence bits and the
 * world's groups in step. An add or remove changes row and bits first, then informs the world,
 * then raises the entity's own event; a replace raises only its event. Replaced and removed
 * objects go to the world's pool of their index, from which later components are drawn.
 * Destruction empties the entity through the same removal path, and holders then delay the reuse
 * of its object.
 */
#include "engine/ecs/Entity.h"

#include "engine/ecs/Context.h"
#include "engine/ecs/EcsError.h"

#include <algorithm>
#include <bit>

namespace engine::ecs
{

// Sets identity and the enabled flag only; the row, presence bits and listeners must already be
// empty, as they are in a new object or after Destroy.
void Entity::Initialize(Context& owner, int slot, int creationIndex)
{
    _context = &owner;
    _slot = slot;
    _creationIndex = creationIndex;
    _isEnabled = true;
    _totalComponents = owner.TotalComponents();
}

void Entity::AddComponent(int index, std::unique_ptr<IComponent> component)
{
    CheckEnabled("add", index);
    CheckIndex(index);
    if (component == nullptr)
    {
        throw EcsError("Cannot add an empty component '" + ComponentName(index) + "' to " + Describe());
    }
    if (HasComponent(index))
    {
        throw EcsError("Cannot add component '" + ComponentName(index) + "' to " + Describe() +
                       ": it already has one. Test for the component first, or replace it.");
    }
    CheckClass("add", index, *component);
    IComponent& added = *component;
    // Position counts the present components below the index: with 1, 4 and 9 present, index 6
    // gets position 2 and goes in before 9.
    _components.insert(_components.begin() + static_cast<std::ptrdiff_t>(Position(index)),
                       std::move(component));
    _present |= std::uint64_t{1} << index;
    _context->OnComponentAddedOrRemoved(*this, index);
    OnComponentAdded.Raise(*this, index, added);
}

// The world is not told when a present component is replaced, as the set of present indexes stays
// the same; its groups are not re-evaluated, and their collectors hear nothing through them.
void Entity::ReplaceComponent(int index, std::unique_ptr<IComponent> component)
{
    CheckEnabled("replace", index);
    CheckIndex(index);
    if (!HasComponent(index))
    {
        AddComponent(index, std::move(component));
        return;
    }
    if (component == nullptr)
    {
        throw EcsError("Cannot replace component '" + ComponentName(index) + "' of " + Describe() +
                       " with an empty one; remove it instead");
    }
    CheckClass("replace", index, *component);
    auto& slot = _components[Position(index)];
    std::unique_ptr<IComponent> previous = std::move(slot);
    IComponent& replacement = *component;
    slot = std::move(component);
    // A listener may add or remove components and so shift the row, hence slot is not used from
    // here on. The local previous keeps the old object alive until the event is over.
    OnComponentReplaced.Raise(*this, index, *previous, replacement);
    _context->_componentPools[static_cast<std::size_t>(index)].push_back(std::move(previous));
}

void Entity::RemoveComponent(int index)
{
    CheckEnabled("remove", index);
    CheckIndex(index);
    if (!HasComponent(index))
    {
        throw EcsError("Cannot remove component '" + ComponentName(index) + "' from " + Describe() +
                       ": it has none. Test for the component first.");
    }
    const auto position = _components.begin() + static_cast<std::ptrdiff_t>(Position(index));
    std::unique_ptr<IComponent> removed = std::move(*position);
    _components.erase(position);
    _present &= ~(std::uint64_t{1} << index);
    _context->OnComponentAddedOrRemoved(*this, index);
    OnComponentRemoved.Raise(*this, index, *removed);
    // Pooled last: a listener that makes a component of this index during the event would
    // otherwise be given the very object being reported, and could overwrite its values.
    _context->_componentPools[static_cast<std::size_t>(index)].push_back(std::move(removed));
}

void Entity::RemoveAllComponents()
{
    // A removed-event listener may add a component while the others go, so the row is swept
    // upwards from the lowest index, each step taking the next component above the last one
    // removed, until it is empty.
    while (_present != 0)
    {
        // With 0 and 3 present, removing 0 masks off bit 0 and leaves 3 as the next. A component
        // added at 0 meanwhile waits for the next round of the outer loop.
        std::uint64_t above = _present;
        while (above != 0)
        {
            const int index = std::countr_zero(above);
            RemoveComponent(index);
            // The shift of 2 by 63 wraps to 0, which leaves no index above the last one.
            above = _present & ~((std::uint64_t{2} << index) - 1);
        }
    }
}

void Entity::ThrowNoComponent(int index) const
{
    CheckIndex(index);
    throw EcsError("Cannot get component '" + ComponentName(index) + "' of " + Describe() +
                   ": it has none. Test for the component first, or read only the entities a matcher "
                   "on it selected.");
}

void Entity::Destroy()
{
    if (_isDestroying)
    {
        // A removed-event listener of this very destruction asked for it again; the destruction
        // under way finishes the job.
        return;
    }
    if (!_isEnabled)
    {
        throw EcsError("Cannot destroy " + Describe() + ": it was already destroyed");
    }
    // Cleared on every way out, so that a listener's exception leaves an entity that can still be
    // destroyed later.
    struct DestroyingFlag
    {
        bool& Flag;
        ~DestroyingFlag() { Flag = false; }
    } destroying{_isDestroying};
    _isDestroying = true;
    // Needs _isEnabled still true, as RemoveComponent refuses a destroyed entity, and the
    // listeners still attached, so that they hear of the removals.
    RemoveAllComponents();
    OnComponentAdded.Clear();
    OnComponentRemoved.Clear();
    OnComponentReplaced.Clear();
    _isEnabled = false;
    _context->OnEntityDestroyed(*this);
}

// The holder is compared by address only and never read through. A destroyed entity may gain
// further holders while one remains, because its object is not yet free for reuse.
void Entity::Retain(const void* holder)
{
    if (IsHeldBy(holder))
    {
        throw EcsError(Describe() + " is already held by this holder; a holder holds an entity once");
    }
    if (!_isEnabled && _holders.empty())
    {
        throw EcsError(
            "Cannot hold " + Describe() +
            ": it was destroyed and nobody holds it, so its object may be reused for another entity");
    }
    _holders.push_back(holder);
}

void Entity::Release(const void* holder)
{
    const auto it = std::find(_holders.begin(), _holders.end(), holder);
    if (it == _holders.end())
    {
        throw EcsError(Describe() + " is not held by this holder; release only an entity you hold");
    }
    _holders.erase(it);
    if (_holders.empty() && !_isEnabled)
    {
        _context->OnEntityReleased(*this);
    }
}

bool Entity::IsHeldBy(const void* holder) const
{
    return std::find(_holders.begin(), _holders.end(), holder) != _holders.end();
}

std::string Entity::Describe() const
{
    const std::string world = _context != nullptr ? _context->Name() : std::string("(none)");
    return "entity " + std::to_string(_creationIndex) + " of world '" + world + "'";
}

void Entity::ThrowDestroyed(const char* action, int index) const
{
    throw EcsError(std::string("Cannot ") + action + " component '" + ComponentName(index) + "' of " +
                   Describe() + ": the entity was destroyed");
}

void Entity::CheckClass(const char* action, int index, const IComponent& component) const
{
    // The typed reads cast without looking, so a slot must only ever hold the class of its index.
    const std::type_index& expected = _context->Info().ComponentTypes[static_cast<std::size_t>(index)];
    // Only an exact match passes, so a class derived from the named one is refused too. The index
    // must have passed CheckIndex, since the lookup above is unchecked.
    if (std::type_index(typeid(component)) != expected) [[unlikely]]
    {
        throw EcsError(std::string("Cannot ") + action + " component '" + ComponentName(index) + "' of " +
                       Describe() + ": the object is of another class than the one the world names for it");
    }
}

void Entity::ThrowBadIndex(int index) const
{
    throw EcsError("Component index " + std::to_string(index) + " is outside world '" + _context->Name() +
                   "', which has " + std::to_string(TotalComponents()) + " component kinds");
}

const std::string& Entity::ComponentName(int index) const
{
    // Error paths may ask for a name before the index is checked, as CheckEnabled runs before
    // CheckIndex, so a bad index yields this text. It is static because a reference to it is
    // returned.
    static const std::string unknown = "(unknown index)";
    const auto& names = _context->Info().ComponentNames;
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                                : unknown;
}

// The class test lets CreateComponent cast the result down without a further check. Null means the
// pool is empty, and the caller then makes a new object.
std::unique_ptr<IComponent> Entity::TakeFromPool(int index, const std::type_info& type)
{
    CheckIndex(index);
    if (std::type_index(type) != _context->Info().ComponentTypes[static_cast<std::size_t>(index)])
    {
        throw EcsError("Cannot make component '" + ComponentName(index) + "' of world '" + _context->Name() +
                       "' with another class than the one the world names for this index");
    }
    auto& pool = _context->_componentPools[static_cast<std::size_t>(index)];
    if (pool.empty())
    {
        return nullptr;
    }
    std::unique_ptr<IComponent> component = std::move(pool.back());
    pool.pop_back();
    return component;
}

} // namespace engine::ecs
