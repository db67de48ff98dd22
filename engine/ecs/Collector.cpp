#include "engine/ecs/Collector.h"

#include "engine/ecs/Entity.h"
#include "engine/ecs/Group.h"

#include <algorithm>

namespace engine::ecs
{

Collector::Collector(Group& group) : _group(&group) { Activate(); }

Collector::~Collector() { Deactivate(); }

void Collector::Activate()
{
    if (_isActive)
    {
        return;
    }
    _group->_collectors.push_back(this);
    _isActive = true;
}

void Collector::Deactivate()
{
    if (_isActive)
    {
        auto& collectors = _group->_collectors;
        collectors.erase(std::find(collectors.begin(), collectors.end(), this));
        _isActive = false;
    }
    ClearCollectedEntities();
}

void Collector::ClearCollectedEntities()
{
    // Releasing never calls back into this collector, so the list can be walked in place and
    // keeps its capacity for the next frame.
    for (Entity* entity : _collectedEntities)
    {
        entity->Release(this);
    }
    _collectedEntities.clear();
}

void Collector::OnEntityAdded(Entity& entity)
{
    if (entity.IsHeldBy(this))
    {
        return;
    }
    entity.Retain(this);
    _collectedEntities.push_back(&entity);
}

} // namespace engine::ecs
