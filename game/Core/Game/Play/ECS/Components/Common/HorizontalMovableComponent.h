#pragma once

#include "engine/core/Handle.h"
#include "engine/ecs/IComponent.h"
#include "game/Core/Game/Play/ECS/Components/Forward.h"

namespace Play::ECS
{

// The entity can walk along local x: the transform that moves and its speed in local units per second.
class HorizontalMovableComponent : public engine::ecs::IComponent
{
public:
    engine::Handle<engine::Transform> Transform;
    float Speed = 0.0f;
};

} // namespace Play::ECS
