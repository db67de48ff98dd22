#pragma once

#include "engine/ecs/IComponent.h"
#include "game/Core/Game/Play/ECS/Components/Forward.h"

namespace Play::ECS
{

// The guest was served: the guest's own entity.
class ServedGuestComponent : public engine::ecs::IComponent
{
public:
    GameEntity* GuestEntity = nullptr;
};

} // namespace Play::ECS
