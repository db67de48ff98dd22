#pragma once

#include "engine/ecs/ReactiveSystem.h"
#include "game/Common/Forward.h"
#include "game/Core/Game/Play/Configs/OrderDataItem.h"
#include "game/Core/Game/Play/Forward.h"
#include "game/Sources/Generated/Game/GameContext.h"

namespace Core::Game::Play::ECS::Systems::ReactiveSystems
{

// What the two serving systems share: the services a served order reaches and the two steps
// of serving a guest, so that a single ingredient and an assembled dish reward and release a
// guest alike.
class OrderServingSystem : public engine::ecs::ReactiveSystem<GameEntity>
{
public:
    [[nodiscard]] Play::LevelOrdersManager& LevelOrdersManager() const { return _levelOrdersManager; }
    [[nodiscard]] Common::SoundManager& SoundManager() const { return _soundManager; }
    [[nodiscard]] Play::LevelStateHandler& LevelStateHandler() const { return _levelStateHandler; }

protected:
    OrderServingSystem(GameContext& context, const engine::ecs::Matcher& trigger,
                       Play::LevelOrdersManager& levelOrdersManager, Common::SoundManager& soundManager,
                       Play::LevelStateHandler& levelStateHandler);

    // Adds the order's reward to the coins of the level.
    void ApplyOrderReward(const Configs::OrderDataItem& orderDataItem);
    // The guest's order is gone and the guest is marked served; it walks out on the next frame.
    static void MakeGuestServed(GameEntity& guestEntity);

private:
    Play::LevelOrdersManager& _levelOrdersManager;
    Common::SoundManager& _soundManager;
    Play::LevelStateHandler& _levelStateHandler;
};

} // namespace Core::Game::Play::ECS::Systems::ReactiveSystems
