#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ecs/EntityAccessors.h"
#include "engine/ecs/EntityEvents.h"
#include "game/Sources/Generated/Game/GameComponentsLookup.h"

// The entity of the Game world, with five accessors per component of the table: for
// PlayECSGuestOrder, playECSGuestOrder(), hasPlayECSGuestOrder(), AddPlayECSGuestOrder(newOrder),
// ReplacePlayECSGuestOrder(newOrder) and RemovePlayECSGuestOrder(); and two typed listeners per
// component, OnPlayECSGuestOrderAdded(...) and OnPlayECSGuestOrderRemoved(...), which hear only
// that component and hand it over as its own class.
class GameEntity : public engine::ecs::Entity
{
public:
#define GAME_ENTITY_ACCESSORS(Index, Name, readName, Class, fields)                                          \
    ECS_ENTITY_ACCESSORS(GameComponentsLookup::Name, Name, readName, Class, fields)                          \
    ECS_ENTITY_EVENTS(GameEntity, GameComponentsLookup::Name, Name, Class)
    GAME_COMPONENTS(GAME_ENTITY_ACCESSORS)
#undef GAME_ENTITY_ACCESSORS

    // Takes a typed listener off again and empties it.
    void RemoveComponentListener(engine::ecs::ComponentListener& listener)
    {
        engine::ecs::StopListening(*this, listener);
    }
};
