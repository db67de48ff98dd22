#pragma once

#include "engine/di/Container.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/OrderServingSystem.h"

namespace Core::Game::Play::ECS::Systems::ReactiveSystems
{

// A container's content that the player serves goes to the first seated guest (in the
// enumeration order of the multiple-ingredient orders) whose order has the same ingredients in
// the same order. A content that only begins an order, or holds its ingredients in another
// order, matches nothing.
class CollectAssembledDishSystem final : public OrderServingSystem
{
public:
    using Dependencies = engine::di::Deps<GameContext&, Play::LevelOrdersManager&, Common::SoundManager&,
                                          Play::LevelStateHandler&>;
    CollectAssembledDishSystem(GameContext& context, Play::LevelOrdersManager& levelOrdersManager,
                               Common::SoundManager& soundManager,
                               Play::LevelStateHandler& levelStateHandler);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    [[nodiscard]] static const engine::ecs::Matcher& GetTrigger();
    // Marks the container's dish as served (it is emptied at the end of the frame), then
    // completes the guest's order.
    void MarkOrderAsCompleted(GameEntity& container,
                              const std::shared_ptr<Configs::OrderDataItem>& completedOrderDataItem,
                              GameEntity& guestEntity);
};

} // namespace Core::Game::Play::ECS::Systems::ReactiveSystems
