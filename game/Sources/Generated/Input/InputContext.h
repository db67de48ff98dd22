#pragma once

#include "engine/ecs/ContextOf.h"
#include "game/Sources/Generated/Input/InputEntity.h"

// The input world: no components, and no part of the game creates an entity in it.
class InputContext : public engine::ecs::ContextOf<InputEntity>
{
public:
    InputContext();
};
