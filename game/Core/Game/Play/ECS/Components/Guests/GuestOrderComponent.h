#pragma once

#include "engine/ecs/IComponent.h"
#include "game/Core/Game/Play/ECS/Components/Forward.h"

#include <memory>

namespace Play::ECS
{

// The guest's order; empty until one is assigned.
class GuestOrderComponent : public engine::ecs::IComponent
{
public:
    std::shared_ptr<Core::Game::Play::Configs::OrderDataItem> Order;
};

} // namespace Play::ECS
