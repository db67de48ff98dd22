#pragma once

#include "engine/ecs/Forward.h"

#include <memory>
#include <vector>

namespace engine::ecs
{

// A set of worlds, in a fixed order.
class IContexts
{
public:
    virtual ~IContexts() = default;

    // A new list on every read.
    [[nodiscard]] virtual std::vector<std::shared_ptr<Context>> allContexts() const = 0;
};

} // namespace engine::ecs
