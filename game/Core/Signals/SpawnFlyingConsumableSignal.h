#pragma once

#include "engine/core/Transform.h"

namespace Core::Signals
{

// Where a coin effect starts.
class SpawnFlyingConsumableSignal
{
public:
    explicit SpawnFlyingConsumableSignal(engine::Transform* startingTransform)
        : StartingTransform(startingTransform)
    {
    }

    engine::Transform* StartingTransform;
};

} // namespace Core::Signals
