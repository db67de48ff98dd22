#pragma once

#include "engine/ecs/ISystem.h"

namespace engine::ecs
{

// A system with a cleanup step, run on every frame after every execute step.
class ICleanupSystem : public virtual ISystem
{
public:
    virtual void Cleanup() = 0;
};

} // namespace engine::ecs
