#pragma once

#include "engine/ecs/ContextInfo.h"
#include "engine/ecs/Forward.h"
#include "engine/ecs/IComponent.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::ecs
{

// A world: its entities, one pool of released component objects per component index, and its
// groups, one per matcher. Entities are numbered in order of creation from the first creation
// index on; the counter only goes back when asked to. Destroyed entity objects are kept and
// reused for later entities.
//
// A world owns its groups, so it must outlive the collectors and systems made on it.
class Context
{
public:
    using EntityFactory = std::function<std::unique_ptr<Entity>()>;

    Context(int totalComponents, int startCreationIndex, std::shared_ptr<const ContextInfo> info,
            EntityFactory entityFactory);
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Entity& CreateEntity();
    // Destroys every entity, also those that listeners create meanwhile, so that the world ends
    // empty; then fails when some destroyed entity is still held, since its holder would
    // otherwise keep it out of reuse unnoticed. Fails, too, when listeners keep creating
    // entities for MAX_DESTROY_ROUNDS rounds.
    void DestroyAllEntities();
    static constexpr int MAX_DESTROY_ROUNDS = 100;
    void ResetCreationIndex();
    // Destroys every entity and restarts the creation counter.
    void Reset();

    // The group of this matcher, made (and filled from the present entities) on the first request;
    // every later request with an equal matcher gets the same group.
    Group& GetGroup(const Matcher& matcher);

    [[nodiscard]] bool HasEntity(const Entity& entity) const;
    [[nodiscard]] int Count() const { return static_cast<int>(_entities.size()); }
    // The creation index the next entity gets.
    [[nodiscard]] int CreationIndex() const { return _creationIndex; }
    [[nodiscard]] int ReusableEntitiesCount() const { return static_cast<int>(_reusableEntities.size()); }
    // Destroyed entities that are still held by someone.
    [[nodiscard]] int RetainedEntitiesCount() const { return _retainedCount; }
    [[nodiscard]] int TotalComponents() const { return _totalComponents; }
    [[nodiscard]] const ContextInfo& Info() const { return *_info; }
    [[nodiscard]] const std::string& Name() const { return _info->Name; }

    // The released component objects of one index, the most recently released last.
    [[nodiscard]] std::vector<std::unique_ptr<IComponent>>& ComponentPool(int index);

private:
    friend class Entity;

    void OnComponentAddedOrRemoved(Entity& entity, int index);
    void OnEntityDestroyed(Entity& entity);
    void OnEntityReleased(Entity& entity);

    std::shared_ptr<const ContextInfo> _info;
    EntityFactory _entityFactory;
    int _totalComponents = 0;
    int _startCreationIndex = 0;
    int _creationIndex = 0;
    // Every entity object this world has made, by slot; an object keeps its slot for life.
    std::vector<std::unique_ptr<Entity>> _entityObjects;
    std::vector<Entity*> _entities;
    std::vector<int> _positionBySlot;
    std::vector<Entity*> _reusableEntities;
    int _retainedCount = 0;
    std::vector<std::vector<std::unique_ptr<IComponent>>> _componentPools;
    std::vector<std::unique_ptr<Group>> _groups;
    std::vector<std::vector<Group*>> _groupsForIndex;
};

} // namespace engine::ecs
