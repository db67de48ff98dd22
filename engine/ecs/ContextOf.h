#pragma once

#include "engine/ecs/Context.h"
#include "engine/ecs/Entity.h"

namespace engine::ecs
{

// A world whose entities are of one entity class. The entity factory is made once per class and
// shared by every world of that class.
template <class TEntity> class ContextOf : public Context
{
public:
    ContextOf(int totalComponents, int startCreationIndex, std::shared_ptr<const ContextInfo> info)
        : Context(totalComponents, startCreationIndex, std::move(info), SharedEntityFactory())
    {
    }

    TEntity& CreateEntity() { return static_cast<TEntity&>(Context::CreateEntity()); }

    [[nodiscard]] static const EntityFactory& SharedEntityFactory()
    {
        static const EntityFactory factory = [] { return std::make_unique<TEntity>(); };
        return factory;
    }
};

} // namespace engine::ecs
