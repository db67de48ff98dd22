#pragma once

#include "engine/ecs/IComponent.h"
#include "game/Core/Game/Play/ECS/Components/Forward.h"

#include <memory>

namespace Play::ECS::Dishes
{

// The player asks to serve a container's content, carried as a dish record.
class AssembledDishComponent : public engine::ecs::IComponent
{
public:
    std::shared_ptr<Core::Game::Play::Configs::OrderDataItem> OrderDataItem;
};

} // namespace Play::ECS::Dishes
