#pragma once

#include "engine/ecs/ISystem.h"

namespace engine::ecs
{

// A system with an initialise step, run once before the first frame.
class IInitializeSystem : public virtual ISystem
{
public:
    virtual void Initialize() = 0;
};

} // namespace engine::ecs
