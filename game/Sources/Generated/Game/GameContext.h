#pragma once

#include "engine/ecs/ContextOf.h"
#include "game/Sources/Generated/Game/GameEntity.h"

// The level's world: the 18 components of the Game table, entities numbered from 0.
class GameContext : public engine::ecs::ContextOf<GameEntity>
{
public:
    GameContext();
};
