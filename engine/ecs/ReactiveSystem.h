#pragma once

#include "engine/ecs/Collector.h"
#include "engine/ecs/Context.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/IReactiveSystem.h"
#include "engine/ecs/Matcher.h"

#include <vector>

namespace engine::ecs
{

// A reactive system over the entities of one entity class. Its trigger is a collector on the
// group of one matcher, made when the system is constructed. On each execute step that finds the
// collector non-empty it takes the collected entities that pass the filter into a batch, holding
// each, empties the collector, runs on the batch and then lets go of the batch, also when the
// batch operation throws.
template <class TEntity> class ReactiveSystem : public IReactiveSystem
{
public:
    ReactiveSystem(const ReactiveSystem&) = delete;
    ReactiveSystem& operator=(const ReactiveSystem&) = delete;

    void Execute() final;
    void Activate() final { _collector.Activate(); }
    void Deactivate() final { _collector.Deactivate(); }
    void Clear() final { _collector.ClearCollectedEntities(); }

protected:
    ReactiveSystem(Context& context, const Matcher& trigger) : _collector(context.GetGroup(trigger)) {}

    // Whether a collected entity still wants this system's work.
    virtual bool Filter(TEntity& entity) = 0;
    // The work on one batch, in the order in which the entities were collected.
    virtual void Execute(std::vector<TEntity*>& entities) = 0;

private:
    void ReleaseBatch();

    Collector _collector;
    std::vector<TEntity*> _batch;
};

template <class TEntity> void ReactiveSystem<TEntity>::Execute()
{
    if (_collector.Count() == 0)
    {
        return;
    }
    // Releases the batch on every way out, also when the filter or the batch operation throws,
    // so that no hold outlives the step.
    struct BatchRelease
    {
        ReactiveSystem* System;
        ~BatchRelease() { System->ReleaseBatch(); }
    } release{this};
    for (Entity* entity : _collector.CollectedEntities())
    {
        auto& typed = static_cast<TEntity&>(*entity);
        if (Filter(typed))
        {
            entity->Retain(this);
            _batch.push_back(&typed);
        }
    }
    _collector.ClearCollectedEntities();
    if (!_batch.empty())
    {
        Execute(_batch);
    }
}

template <class TEntity> void ReactiveSystem<TEntity>::ReleaseBatch()
{
    for (TEntity* entity : _batch)
    {
        entity->Release(this);
    }
    _batch.clear();
}

} // namespace engine::ecs
