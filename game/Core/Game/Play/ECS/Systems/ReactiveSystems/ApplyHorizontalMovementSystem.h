#pragma once

#include "engine/di/Container.h"
#include "engine/ecs/ReactiveSystem.h"
#include "game/Sources/Generated/Game/GameContext.h"

namespace Core::Game::Play::ECS::Systems::ReactiveSystems
{

// Turns a walk request into a running walk: the direction towards the target (-1 also when the
// target is where the walker stands) and the walking time at the walker's speed.
class ApplyHorizontalMovementSystem final : public engine::ecs::ReactiveSystem<GameEntity>
{
public:
    using Dependencies = engine::di::Deps<GameContext&>;
    explicit ApplyHorizontalMovementSystem(GameContext& context);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    [[nodiscard]] static const engine::ecs::Matcher& GetTrigger();
};

} // namespace Core::Game::Play::ECS::Systems::ReactiveSystems
