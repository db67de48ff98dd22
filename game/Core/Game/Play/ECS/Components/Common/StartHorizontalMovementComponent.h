#pragma once

#include "engine/ecs/IComponent.h"
#include "game/Core/Game/Play/ECS/Components/Forward.h"

#include <functional>

namespace Play::ECS
{

// A request to walk to local x TargetX and run Callback on arrival.
class StartHorizontalMovementComponent : public engine::ecs::IComponent
{
public:
    float TargetX = 0.0f;
    std::function<void()> Callback;
};

} // namespace Play::ECS
