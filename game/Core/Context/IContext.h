#pragma once

#include "engine/tasks/Task.h"

#include <string>

namespace Core::Context
{

// A scene context: names its scene's asset address and sets the loaded scene up. A context
// class has a constructor without arguments and receives its dependencies through an Inject
// method (derive from engine::di::Injectable) from the scene's container.
class IContext
{
public:
    virtual ~IContext() = default;

    [[nodiscard]] virtual std::string Scene() const = 0;
    // The switch is complete when this task completes.
    virtual engine::Task<> Setup() = 0;
};

} // namespace Core::Context
