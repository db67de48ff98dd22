#pragma once

#include "engine/core/Handle.h"
#include "engine/ecs/IComponent.h"
#include "game/Core/Game/Play/ECS/Components/Forward.h"

namespace Play::ECS
{

// A guest has reached its seat; the guest's view.
class ArrivedGuestComponent : public engine::ecs::IComponent
{
public:
    engine::Handle<Core::Game::Play::ECS::Behaviours::Views::GuestViewBehaviour> View;
};

} // namespace Play::ECS
