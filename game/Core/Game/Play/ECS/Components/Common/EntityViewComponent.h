#pragma once

#include "engine/ecs/IComponent.h"
#include "game/Core/Game/Play/ECS/Components/Forward.h"

namespace Play::ECS
{

// A generic link from an entity to its view.
class EntityViewComponent : public engine::ecs::IComponent
{
public:
    Core::Game::Play::ECS::Behaviours::Common::IEntityView* View = nullptr;
};

} // namespace Play::ECS
