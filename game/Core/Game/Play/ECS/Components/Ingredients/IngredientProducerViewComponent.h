/*
 * Ties a producer's entity to its view through a handle, which gives null once the view is gone.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/ecs/IComponent.h"
#include "game/Core/Game/Play/ECS/Components/Forward.h"

namespace Play::ECS
{

// Marks a producer's entity.
class IngredientProducerViewComponent : public engine::ecs::IComponent
{
public:
    engine::Handle<Core::Game::Play::ECS::Behaviours::Views::IngredientProducerViewBehaviour> View;
};

} // namespace Play::ECS
