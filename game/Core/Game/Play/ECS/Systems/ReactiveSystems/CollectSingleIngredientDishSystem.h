#pragma once

#include "engine/di/Container.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/OrderServingSystem.h"

namespace Core::Game::Play::ECS::Systems::ReactiveSystems
{

// An ingredient that a producer offers serves the first seated guest (in the enumeration order
// of the single-ingredient orders) whose whole order is that one ingredient, before any
// container is tried.
class CollectSingleIngredientDishSystem final : public OrderServingSystem
{
public:
    using Dependencies = engine::di::Deps<GameContext&, Play::LevelOrdersManager&, Common::SoundManager&,
                                          Play::LevelStateHandler&>;
    CollectSingleIngredientDishSystem(GameContext& context, Play::LevelOrdersManager& levelOrdersManager,
                                      Common::SoundManager& soundManager,
                                      Play::LevelStateHandler& levelStateHandler);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    [[nodiscard]] static const engine::ecs::Matcher& GetTrigger();
};

} // namespace Core::Game::Play::ECS::Systems::ReactiveSystems
