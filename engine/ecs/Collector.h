#pragma once

#include "engine/ecs/Forward.h"

#include <vector>

namespace engine::ecs
{

// Gathers the entities that enter one group, each once, in the order they entered, and holds
// each of them until it is cleared. It collects from construction on; a deactivated collector
// neither collects nor holds anything until it is activated again.
//
// The collector's group (and so its world) must outlive it.
class Collector
{
public:
    explicit Collector(Group& group);
    ~Collector();
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    void Activate();
    // Stops collecting and lets go of every collected entity.
    void Deactivate();
    void ClearCollectedEntities();

    [[nodiscard]] int Count() const { return static_cast<int>(_collectedEntities.size()); }
    [[nodiscard]] const std::vector<Entity*>& CollectedEntities() const { return _collectedEntities; }
    [[nodiscard]] Group& GetGroup() const { return *_group; }

private:
    friend class Group;

    void OnEntityAdded(Entity& entity);

    Group* _group = nullptr;
    std::vector<Entity*> _collectedEntities;
    bool _isActive = false;
};

} // namespace engine::ecs
