#pragma once

#include "engine/ecs/IComponent.h"
#include "game/Core/Game/Play/ECS/Components/Forward.h"

namespace Play::ECS
{

// A producer offers its ready ingredient.
class IngredientComponent : public engine::ecs::IComponent
{
public:
    Core::Game::Play::Configs::IngredientType IngredientType{};
};

} // namespace Play::ECS
