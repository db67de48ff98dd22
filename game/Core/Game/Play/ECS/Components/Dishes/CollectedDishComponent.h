#pragma once

#include "engine/ecs/IComponent.h"
#include "game/Core/Game/Play/ECS/Components/Forward.h"

#include <memory>

namespace Play::ECS::Dishes
{

// A container's dish was served: the matched order.
class CollectedDishComponent : public engine::ecs::IComponent
{
public:
    std::shared_ptr<Core::Game::Play::Configs::OrderDataItem> OrderDataItem;
};

} // namespace Play::ECS::Dishes
