#pragma once

#include "engine/ecs/IExecuteSystem.h"

namespace engine::ecs
{

// An execute system driven by a collector: it runs only on the entities collected since its last
// run. It can stop collecting (deactivate), drop what it collected (clear) and collect anew
// (activate).
class IReactiveSystem : public IExecuteSystem
{
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Clear() = 0;
};

} // namespace engine::ecs
