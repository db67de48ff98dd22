#pragma once

#include "engine/core/Handle.h"
#include "engine/ecs/IComponent.h"
#include "game/Core/Game/Play/ECS/Components/Forward.h"

#include <memory>
#include <vector>

namespace Play::ECS
{

// A container and its content, in the order the ingredients arrived; the list is changed in place.
class IngredientContainerViewComponent : public engine::ecs::IComponent
{
public:
    engine::Handle<Core::Game::Play::ECS::Behaviours::Views::IngredientsContainerViewBehaviour> View;
    std::shared_ptr<std::vector<Core::Game::Play::Configs::IngredientType>> Ingredients;
};

} // namespace Play::ECS
