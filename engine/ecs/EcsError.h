#pragma once

#include <stdexcept>

namespace engine::ecs
{

// A misuse of the entity framework: adding a component twice, reading one that is absent,
// changing a destroyed entity, an unbalanced hold or release. The message names the world, the
// entity and the component, and the likely fix.
class EcsError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

} // namespace engine::ecs
