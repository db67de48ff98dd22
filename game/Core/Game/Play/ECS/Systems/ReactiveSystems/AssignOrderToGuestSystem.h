#pragma once

#include "engine/di/Container.h"
#include "engine/ecs/ReactiveSystem.h"
#include "game/Core/Game/Play/Forward.h"
#include "game/Sources/Generated/Game/GameContext.h"

namespace Core::Game::Play::ECS::Systems::ReactiveSystems
{

// Hands every new guest the next order of the level's shuffled queue, priced at that moment.
// Guests of one batch receive consecutive orders, in batch order.
class AssignOrderToGuestSystem final : public engine::ecs::ReactiveSystem<GameEntity>
{
public:
    using Dependencies = engine::di::Deps<GameContext&, LevelOrdersManager&>;
    AssignOrderToGuestSystem(GameContext& context, LevelOrdersManager& levelOrdersManager);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    [[nodiscard]] static const engine::ecs::Matcher& GetTrigger();

    LevelOrdersManager& _levelOrdersManager;
};

} // namespace Core::Game::Play::ECS::Systems::ReactiveSystems
