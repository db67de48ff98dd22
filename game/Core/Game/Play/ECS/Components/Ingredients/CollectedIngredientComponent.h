#pragma once

#include "engine/ecs/IComponent.h"
#include "game/Core/Game/Play/ECS/Components/Forward.h"

namespace Play::ECS
{

// The ingredient that a producer offered was taken.
class CollectedIngredientComponent : public engine::ecs::IComponent
{
public:
    Core::Game::Play::Configs::IngredientType IngredientType{};
};

} // namespace Play::ECS
