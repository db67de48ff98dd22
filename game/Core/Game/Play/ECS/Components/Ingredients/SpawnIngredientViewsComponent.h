#pragma once

#include "engine/core/Handle.h"
#include "engine/ecs/IComponent.h"
#include "game/Core/Game/Play/ECS/Components/Forward.h"

#include <memory>
#include <vector>

namespace Play::ECS
{

// A request to show one icon per listed ingredient under Root.
class SpawnIngredientViewsComponent : public engine::ecs::IComponent
{
public:
    std::shared_ptr<std::vector<Core::Game::Play::Configs::IngredientType>> Ingredients;
    engine::Handle<engine::Transform> Root;
};

} // namespace Play::ECS
