#pragma once

#include "engine/ecs/IComponent.h"
#include "game/Core/Game/Play/ECS/Components/Forward.h"

#include <functional>

namespace Play::ECS
{

// A walk in progress: +1 or -1, the seconds of walking left, and what to run on arrival.
class HorizontalMovingComponent : public engine::ecs::IComponent
{
public:
    int Direction = 0;
    float MovingTimeLeft = 0.0f;
    std::function<void()> Callback;
};

} // namespace Play::ECS
