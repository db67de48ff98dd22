#pragma once

#include "engine/ecs/ISystem.h"

namespace engine::ecs
{

// A system with an execute step, run on every frame.
class IExecuteSystem : public virtual ISystem
{
public:
    virtual void Execute() = 0;
};

} // namespace engine::ecs
