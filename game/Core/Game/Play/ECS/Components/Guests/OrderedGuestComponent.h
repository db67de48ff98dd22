#pragma once

#include "engine/ecs/IComponent.h"
#include "game/Core/Game/Play/ECS/Components/Forward.h"

#include <memory>

namespace Play::ECS
{

// The seated guest's order is registered and shown.
class OrderedGuestComponent : public engine::ecs::IComponent
{
public:
    std::shared_ptr<Core::Game::Play::Configs::OrderDataItem> Order;
};

} // namespace Play::ECS
