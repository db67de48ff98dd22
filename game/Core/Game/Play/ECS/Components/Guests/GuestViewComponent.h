#pragma once

#include "engine/core/Handle.h"
#include "engine/ecs/IComponent.h"
#include "game/Core/Game/Play/ECS/Components/Forward.h"

#include <memory>

namespace Play::ECS
{

// The guest's view and its reserved seat (empty while it has none).
class GuestViewComponent : public engine::ecs::IComponent
{
public:
    engine::Handle<Core::Game::Play::ECS::Behaviours::Views::GuestViewBehaviour> View;
    std::shared_ptr<Core::Game::Play::UI::GuestSeat> Seat;
};

} // namespace Play::ECS
