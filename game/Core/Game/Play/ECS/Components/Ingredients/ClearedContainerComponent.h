#pragma once

#include "engine/ecs/IComponent.h"
#include "game/Core/Game/Play/ECS/Components/Forward.h"

namespace Play::ECS
{

class IngredientContainerViewComponent;

// A container has become empty: the entity's own container component.
class ClearedContainerComponent : public engine::ecs::IComponent
{
public:
    IngredientContainerViewComponent* Container = nullptr;
};

} // namespace Play::ECS
