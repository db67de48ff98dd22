#pragma once

namespace engine::ecs
{

// The base of every component class. Components are plain data; the base only lets a world keep
// component objects of different classes in one entity and in its pools.
class IComponent
{
public:
    virtual ~IComponent() = default;
};

} // namespace engine::ecs
