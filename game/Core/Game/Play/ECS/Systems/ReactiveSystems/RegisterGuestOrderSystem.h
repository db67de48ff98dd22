#pragma once

#include "engine/di/Container.h"
#include "engine/ecs/ReactiveSystem.h"
#include "game/Core/Game/Play/Forward.h"
#include "game/Sources/Generated/Game/GameContext.h"

namespace Core::Game::Play::ECS::Systems::ReactiveSystems
{

// Files the order of a guest who has just reached its seat as a single-ingredient order (one
// ingredient) or a multiple-ingredient order (more than one) and marks the guest as ordered,
// which makes the guest's view show the order in the same frame.
class RegisterGuestOrderSystem final : public engine::ecs::ReactiveSystem<GameEntity>
{
public:
    using Dependencies = engine::di::Deps<GameContext&, LevelOrdersManager&>;
    RegisterGuestOrderSystem(GameContext& context, LevelOrdersManager& levelOrdersManager);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    [[nodiscard]] static const engine::ecs::Matcher& GetTrigger();

    LevelOrdersManager& _levelOrdersManager;
};

} // namespace Core::Game::Play::ECS::Systems::ReactiveSystems
