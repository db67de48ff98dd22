#pragma once

namespace engine::ecs
{

// The interface every system carries, whatever steps it takes part in. A system takes part in a
// step by implementing that step's interface as well; the interfaces share this base virtually,
// so that one system may implement several.
class ISystem
{
public:
    virtual ~ISystem() = default;
};

} // namespace engine::ecs
