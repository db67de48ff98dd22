/*
 * Owns the entities, groups and component pools of one world and keeps them in step. Each entity
 * object has a fixed slot for life, while its position in the list of live entities changes;
 * _positionBySlot links the two, so removal needs no search. Component changes are passed only to
 * the groups whose matcher names that component. A destroyed entity is reused once nothing holds
 * it: at once if it has no holders, otherwise when OnEntityReleased reports it.
 */
#include "engine/ecs/Context.h"

#include "engine/ecs/EcsError.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/Matcher.h"

namespace engine::ecs
{

Context::Context(int totalComponents, int startCreationIndex, std::shared_ptr<const ContextInfo> info,
                 EntityFactory entityFactory)
    : _info(std::move(info)), _entityFactory(std::move(entityFactory)), _totalComponents(totalComponents),
      _startCreationIndex(startCreationIndex), _creationIndex(startCreationIndex),
      _componentPools(static_cast<std::size_t>(totalComponents)),
      _groupsForIndex(static_cast<std::size_t>(totalComponents))
{
    // Comes first because the messages of the later checks read the world's name from the
    // description.
    if (_info == nullptr)
    {
        throw EcsError("a world needs a description with its name and component names");
    }
    if (static_cast<int>(_info->ComponentNames.size()) != totalComponents ||
        static_cast<int>(_info->ComponentTypes.size()) != totalComponents)
    {
        throw EcsError("world '" + _info->Name + "' has " + std::to_string(totalComponents) +
                       " component kinds, but its description names " +
                       std::to_string(_info->ComponentNames.size()) + " and gives " +
                       std::to_string(_info->ComponentTypes.size()) + " classes; describe every index once");
    }
    if (totalComponents < 0 || totalComponents > Entity::MAX_COMPONENTS)
    {
        throw EcsError("world '" + _info->Name + "' has " + std::to_string(totalComponents) +
                       " component kinds; a world has between 0 and " +
                       std::to_string(Entity::MAX_COMPONENTS));
    }
    if (!_entityFactory)
    {
        throw EcsError("world '" + _info->Name + "' needs an entity factory");
    }
}

Context::~Context() = default;

Entity& Context::CreateEntity()
{
    Entity* entity = nullptr;
    int slot = 0;
    // The most recently freed entity is taken first and keeps its slot, but it gets a new creation
    // index, so that index and not the address tells two uses of one object apart.
    if (!_reusableEntities.empty())
    {
        entity = _reusableEntities.back();
        _reusableEntities.pop_back();
        slot = entity->_slot;
    }
    else
    {
        // Both vectors grow together, which makes the slot a valid index into either. The -1 marks
        // an entity that is not in the live list.
        slot = static_cast<int>(_entityObjects.size());
        _entityObjects.push_back(_entityFactory());
        _positionBySlot.push_back(-1);
        entity = _entityObjects.back().get();
    }
    entity->Initialize(*this, slot, _creationIndex++);
    _positionBySlot[static_cast<std::size_t>(slot)] = static_cast<int>(_entities.size());
    _entities.push_back(entity);
    return *entity;
}

void Context::DestroyAllEntities()
{
    // A listener of a removed event may create entities while this runs; they are destroyed in
    // the next round. Listeners that keep creating entities round after round would never let
    // the world empty, and are refused instead of looped over for ever.
    for (int round = 0; !_entities.empty(); ++round)
    {
        if (round == MAX_DESTROY_ROUNDS)
        {
            throw EcsError("World '" + Name() + "': destroying all entities did not empty it after " +
                           std::to_string(MAX_DESTROY_ROUNDS) + " rounds; " +
                           std::to_string(_entities.size()) +
                           " entities were made by listeners meanwhile. A listener that creates an entity "
                           "for each one removed must stop while the world is being emptied.");
        }
        // A copy is walked because each destruction reorders and shortens _entities through
        // OnEntityDestroyed.
        const std::vector<Entity*> entities = _entities;
        for (Entity* entity : entities)
        {
            // A listener may already have destroyed an entity that comes later in this copy.
            if (entity->IsEnabled())
            {
                entity->Destroy();
            }
        }
    }
    if (_retainedCount == 0)
    {
        return;
    }
    // Lists the creation index and hold count of each one, as in "7 (2 holders), 9 (1 holder)". By
    // now the live list is empty, and the exception does not bring the entities back.
    std::string held;
    for (const auto& entity : _entityObjects)
    {
        if (!entity->IsEnabled() && entity->RetainCount() > 0)
        {
            held += (held.empty() ? "" : ", ") + std::to_string(entity->CreationIndex()) + " (" +
                    std::to_string(entity->RetainCount()) + " holder" +
                    (entity->RetainCount() == 1 ? "" : "s") + ")";
        }
    }
    throw EcsError("World '" + Name() + "': " + std::to_string(_retainedCount) +
                   " destroyed entities are still held: " + held +
                   ". Deactivate and clear the reactive systems (and release every hold) before destroying "
                   "all entities.");
}

void Context::ResetCreationIndex() { _creationIndex = _startCreationIndex; }

void Context::Reset()
{
    // If this throws, the creation index is left as it was, so numbering starts again only after a
    // complete emptying.
    DestroyAllEntities();
    ResetCreationIndex();
}

// Equal matchers share one group, found by a linear search. The reference stays valid when more
// groups are added, since the vector holds pointers and growth does not move the groups
// themselves.
Group& Context::GetGroup(const Matcher& matcher)
{
    for (const auto& group : _groups)
    {
        if (group->GetMatcher() == matcher)
        {
            return *group;
        }
    }
    // Testing only the last index relies on the matcher's indices being in ascending order and not
    // empty.
    if (matcher.Indices().back() >= _totalComponents)
    {
        throw EcsError("matcher " + matcher.ToString() + " names a component index outside world '" + Name() +
                       "', which has " + std::to_string(_totalComponents) + " component kinds");
    }
    _groups.push_back(std::unique_ptr<Group>(new Group(matcher)));
    Group& group = *_groups.back();
    // Entities that already exist are offered to the group before it is returned, so its first
    // user does not see it empty by mistake.
    for (Entity* entity : _entities)
    {
        group.HandleEntitySilently(*entity);
    }
    // A matcher on components 2 and 5 is entered in both lists, so a change to component 3 never
    // reaches its group.
    for (int index : matcher.Indices())
    {
        _groupsForIndex[static_cast<std::size_t>(index)].push_back(&group);
    }
    return group;
}

bool Context::HasEntity(const Entity& entity) const { return entity._context == this && entity.IsEnabled(); }

std::vector<std::unique_ptr<IComponent>>& Context::ComponentPool(int index)
{
    if (index < 0 || index >= _totalComponents)
    {
        throw EcsError("Component index " + std::to_string(index) + " is outside world '" + Name() +
                       "', which has " + std::to_string(_totalComponents) + " component kinds");
    }
    return _componentPools[static_cast<std::size_t>(index)];
}

void Context::OnComponentAddedOrRemoved(Entity& entity, int index)
{
    // Indexed, not ranged: a listener further down may ask for a new group while this runs.
    const auto& groups = _groupsForIndex[static_cast<std::size_t>(index)];
    // A new group may make this vector reallocate, which would leave an iterator dangling. The
    // size is read again on each pass, so a group added meanwhile is visited too.
    for (std::size_t i = 0; i < groups.size(); ++i)
    {
        groups[i]->HandleEntity(entity);
    }
}

void Context::OnEntityDestroyed(Entity& entity)
{
    const auto slot = static_cast<std::size_t>(entity._slot);
    const int position = _positionBySlot[slot];
    // The last live entity fills the gap: with A, B, C, D, destroying B moves D to position 1 and
    // leaves A, D, C. The live list is therefore not in creation order.
    Entity* last = _entities.back();
    _entities[static_cast<std::size_t>(position)] = last;
    _positionBySlot[static_cast<std::size_t>(last->_slot)] = position;
    _entities.pop_back();
    // Has to follow the update for the moved entity: when the destroyed one is itself the last,
    // that update writes its old position back and this line clears it.
    _positionBySlot[slot] = -1;
    // An entity still held must not be handed out again, or its holders would find a different
    // entity behind their pointer. It is counted instead, and DestroyAllEntities refuses to finish
    // while the count is above zero.
    if (entity.RetainCount() == 0)
    {
        _reusableEntities.push_back(&entity);
    }
    else
    {
        ++_retainedCount;
    }
}

// Expects one call for each entity counted in OnEntityDestroyed, when its last hold goes; a second
// call would put the same object on the reuse list twice.
void Context::OnEntityReleased(Entity& entity)
{
    --_retainedCount;
    _reusableEntities.push_back(&entity);
}

} // namespace engine::ecs
