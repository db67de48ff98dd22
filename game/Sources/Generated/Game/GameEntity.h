#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ecs/EntityAccessors.h"
#include "game/Sources/Generated/Game/GameComponentsLookup.h"

// The entity of the Game world, with five accessors per component of the table: for
// PlayECSGuestOrder, playECSGuestOrder(), hasPlayECSGuestOrder(), AddPlayECSGuestOrder(newOrder),
// ReplacePlayECSGuestOrder(newOrder) and RemovePlayECSGuestOrder().
class GameEntity : public engine::ecs::Entity
{
public:
#define GAME_ENTITY_ACCESSORS(Index, Name, readName, Class, fields)                                          \
    ECS_ENTITY_ACCESSORS(GameComponentsLookup::Name, Name, readName, Class, fields)
    GAME_COMPONENTS(GAME_ENTITY_ACCESSORS)
#undef GAME_ENTITY_ACCESSORS
};
