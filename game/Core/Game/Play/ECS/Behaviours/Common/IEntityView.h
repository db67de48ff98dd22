#pragma once

#include "engine/core/Forward.h"

class GameContext;
class GameEntity;

namespace Core::Game::Play::ECS::Behaviours::Common
{

// A view bound to one entity of the level's world: it makes the entity and then shows it.
class IEntityView
{
public:
    virtual ~IEntityView() = default;

    // Creates the view's entity in the given world and sets it up.
    virtual void Initialize(GameContext& context) = 0;
    // The view's own engine object.
    [[nodiscard]] virtual engine::GameObject& ViewObject() const = 0;
    // The view's entity; nullptr until Initialize.
    [[nodiscard]] virtual GameEntity* Entity() const = 0;
};

} // namespace Core::Game::Play::ECS::Behaviours::Common
